#pragma once

#include "TEditButton.h"

// An edit for a folder path whose button picks the folder in a folder dialog.
class TDirectoryEdit : public TEditButton {
    Q_OBJECT

public:
    using TEditButton::TEditButton;

protected:
    void ButtonClick() override;
};
