#pragma once

#include "TEditButton.h"

// An edit for a file path whose button picks the file in an open dialog (no filter).
class TFileNameEdit : public TEditButton {
    Q_OBJECT

public:
    using TEditButton::TEditButton;

protected:
    void ButtonClick() override;
};
