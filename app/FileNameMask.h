#pragma once

#include <QStringView>

// Whether the whole name matches mask: "*" stands for any run of characters (the
// empty run too), "?" for exactly one, every other character for itself, with
// letter case counting.
bool MatchesMask(QStringView name, QStringView mask);
