// MapFan2, the reduced map window used for MapFan II: the map control with
// four view switches, the position panel and a caption of the centre texts.
// It shares section "MapFan" with the MapFan III window and writes only the
// keys it reads itself.
#pragma once

#include "maps/forms/MapFanWindowBase.h"

class MapFan2 : public MapFanWindowBase {
    Q_OBJECT
public:
    explicit MapFan2(QWidget* parent = nullptr);

    // "地図 " + the centre texts, the panels; nothing when the centre is the
    // one shown.
    void SetCaption() override;
    void SetFormData() override;

    QAction* View_Char = nullptr;
    QAction* View_Mark = nullptr;
    QAction* View_Cursor = nullptr;
    QAction* View_Kunsen = nullptr;

protected:
    void onNotify4() override { SetCaption(); }
};
