#pragma once

#include "TSynEdit.h"

// The memo variant of the editor: the same editor under the name the form uses.
class TSynMemo : public TSynEdit {
    Q_OBJECT

public:
    explicit TSynMemo(QWidget *parent = nullptr);
};
