#include "FileNameMask.h"

bool MatchesMask(QStringView name, QStringView mask)
{
    qsizetype n = 0;
    qsizetype m = 0;
    // The last "*" seen and the name position it was tried at: on a mismatch it
    // takes one character more. Only the last star needs retrying, since any run
    // an earlier one could still take, a later one can take as well.
    qsizetype starAt = -1;
    qsizetype starName = 0;
    while (n < name.size()) {
        if (m < mask.size() && (mask[m] == u'?' || (mask[m] != u'*' && mask[m] == name[n]))) {
            ++n;
            ++m;
        } else if (m < mask.size() && mask[m] == u'*') {
            starAt = m++;
            starName = n;
        } else if (starAt >= 0) {
            m = starAt + 1;
            n = ++starName;
        } else {
            return false;
        }
    }
    while (m < mask.size() && mask[m] == u'*')
        ++m;
    return m == mask.size();
}
