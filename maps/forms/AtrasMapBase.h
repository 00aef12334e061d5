// What the ProAtlas 98 window (AtrasMap98) and the ProAtlas 97 window
// (AtrasMap) share: the map control PAtlsMap, the first activation that
// chooses the map area, scale, colour mode and scroll bars, the caption and
// panels of the centre, the mark of a picked position, the colour and
// scroll-bar menus. Section "ProAtras" of the settings file holds both
// windows' settings.
#pragma once

#include "core/forms/MapWindow.h"
#include "maps/forms/MapWindowBase.h"

#include <QString>
#include <QtGlobal>

class PAtlsMap;
class QAction;

class AtrasMapBase : public MapWindowBase, public IAtrasMapWindow {
    Q_OBJECT
public:
    ~AtrasMapBase() override;

    // --- IAtrasMapWindow
    QLineEdit* PosiDataN(int index) override;
    QLineEdit* PosiDataE(int index) override;
    // Centres on AtrasLatMs / AtrasLonMs (mode 3); failures are ignored.
    void SetMapPostion() override;
    // Tool tip, caption with the scale name, and the "PointName" panel.
    void SetCaption(qint32& mlat, qint32& mlon) override;

    void Form_Activate() override;
    void SetFormData() override;
    // Replaces the position mark by one at (mlat, mlon).
    void SetMark(qint32& mlat, qint32& mlon);
    void Color_Set_Click(int index);
    void View_ScrollBar_Click();

    // "N" D "ﾟ" M "'" S "." T " E" ..., unpadded.
    static QString StrLatLon(qint32 mlat, qint32 mlon);
    // Degrees, minutes, whole seconds and tenths (0 to 10, without carry)
    // of milliseconds of arc.
    static QString GetJiStr(qint32 pos);
    static QString GetFunStr(qint32 pos);
    static QString GetByoStr(qint32 pos);
    static QString GetByo2Str(qint32 pos);
    // The caption's name of a scale.
    static QString ScaleName(qint32 scale);

    PAtlsMap* MapControl() const { return map_; }

    QAction* View_ScrollBar = nullptr;
    QAction* Color_Set[3] = {};
    qint32 polyID = 0;
    bool FirstActivate = true;
    bool NoMap = false;
    qint32 LastLat = 0;
    qint32 LastLon = 0;

protected:
    AtrasMapBase(const QString& name, int width, int height, const QString& editType, const QString& editTypeTip,
                 bool version98, QWidget* parent);
    void ControlAbout() override;
    void closeEvent(QCloseEvent* event) override;

private:
    void firstActivation();
    void viewCheck();
    void pick();

    PAtlsMap* map_ = nullptr;
};

class AtrasMap98 : public AtrasMapBase {
    Q_OBJECT
public:
    explicit AtrasMap98(QWidget* parent = nullptr);
};

class AtrasMap : public AtrasMapBase {
    Q_OBJECT
public:
    explicit AtrasMap(QWidget* parent = nullptr);
};
