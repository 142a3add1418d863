#!/usr/bin/env python
# -*- coding: utf-8 -*-
"""Temperature tables: a module that shows every kind of token.

It spans lines, keeps 'quotes' and "quotes" inside, and ends here."""

from __future__ import print_function
import os, sys
__all__ = ['Celsius', 'convert']

LIMITS = (0, 123, 0x1F, 0XffL, 017, 0777L, 1.5, .5, 5., 1e5, 12.5e-3, 3j, 1.5J)
BROKEN = [08, 0x1j, 1e, 10L, 1_000, 0o17, 1..2]
RANGE = LIMITS[1:...]


@staticmethod
def convert(value, scale=u'C', *args, **kwargs):
	'''One line of doc.'''
    if value <> None and value >= -273.15 or value <= 1e+3:
        return value * 9 / 5 + 32 != 0 == 1 > 2 < 3
    elif isinstance(value, str) and len(value) > 0:
        raise ValueError(r'\d+ is no number: %s' % value)
    else:
        pass
    return None


class Celsius(object):
    r"""Raw doc with a \" quote and a closing one later.
    Still inside, with # no comment and 'quotes'.
    """

    def __init__(self, degrees=0.0):
        self.degrees = degrees
        self.__secret = ur'escaped \' quote' + U"double" + R'raw'
        self.message = 'first half \
second half' + "another \
"
        self.path = "C:\\temp\\" + 'it\'s'

    def __repr__(self):
        return "Celsius(%r)" % (self.degrees,)

    def table(self):
        for i in xrange(0, 10):
            yield lambda x=i: x ** 2 & 0xF0 | 07 ^ ~1
        print >>sys.stderr, "caf\xc3\xa9", 'naïve', $x, a?b
        d = {'k': [1, 2], "j": (3,)}; d['k'].append(-1)
        assert d is not None, `d`


café = Celsius(36.6)  # 37°C is a fever
résumé = """
Opening triple quotes on a line of their own:

the empty line above stays inside, and so does this '''.
"""
unicode_name = u'\u00e9' ; raw_bytes = b'\x00'
with open(os.devnull) as sink: sink.write('%d\n' % 42)
try:
    exec "x = 1"
except (IOError, OSError), error:
    print error
finally:
    del café
while True: break
if __name__ == '__main__':
    convert(int(sys.argv[1]) if len(sys.argv) > 1 else 0)
doubled = """a "" b""" + '''c '' d'''
spread = """first "" line
second "" line, closed after "" """; after = 1
