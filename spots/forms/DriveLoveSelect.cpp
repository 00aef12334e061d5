/*
 * Fits the shared LoveSelect dialog to the spot lists and keeps the one open filter in a guarded
 * pointer that Open and Instance share.
 */
#include "spots/forms/DriveLoveSelect.h"

#include "core/General.h"
#include "core/forms/Windows.h"
#include "discs/forms/DiscViewer.h"

namespace {

// The QPointer turns null when the dialog is destroyed, so Instance gives null then instead of a
// dangling pointer.
QPointer<LoveSelect>& instance()
{
    static QPointer<LoveSelect> d;
    return d;
}

}  // namespace

LoveSelectSetup DriveLoveSelect::SpotSetup()
{
    LoveSelectSetup s;
    s.name = QStringLiteral("DriveLoveSelect");
    s.labels = {QStringLiteral("種別："), QStringLiteral("都道府県："), QStringLiteral("市町村："), QStringLiteral("名称：")};
    s.label3Width = 975;
    // 種別, 都道府県, 市町村, ｽﾎﾟｯﾄ名称; the genre column is tested by none.
    s.columns[0] = 1;
    s.columns[1] = 2;
    s.columns[2] = 3;
    s.columns[3] = 4;
    s.key = [](int i) { return General::LoveKeyName + QString::number(i + 1); };
    // Null when LoveCallForm is empty or holds something other than a DiscViewer.
    s.viewer = [] { return qobject_cast<DiscViewer*>(General::LoveCallForm.data()); };
    return s;
}

DriveLoveSelect::DriveLoveSelect(QWidget* parent) : LoveSelect(SpotSetup(), parent) {}

LoveSelect* DriveLoveSelect::Open()
{
    return OpenIn(instance(), [] { return new DriveLoveSelect(Windows::MainWindow()); });
}

LoveSelect* DriveLoveSelect::Instance() { return instance().data(); }
