// The properties dialog of the point editor's data, "ﾌｧｲﾙのﾌﾟﾛﾊﾟﾃｨ": data
// type (map volume), group name, update time and number of points. The
// editor fills it before showing it; OK writes the data type, group name and
// update time back into the editor and marks its data changed.
#pragma once

#include "core/forms/HeaderPropDialog.h"

#include <QPointer>

class Wendlock;

class FileProp : public HeaderPropDialog {
    Q_OBJECT
public:
    explicit FileProp(Wendlock* editor, QWidget* parent = nullptr);

    void Command1_Click();
    void Command2_Click();

private:
    QPointer<Wendlock> editor_;
};
