/*
 * Passes the parent to TSynEdit, whose setup the memo uses unchanged.
 */
#include "TSynMemo.h"

TSynMemo::TSynMemo(QWidget *parent)
    : TSynEdit(parent)
{
}
