// The map control's display-property dialog: its display switches, colour
// scheme and scale. OK applies them to the control, Cancel changes nothing.
#pragma once

#include <QDialog>
#include <QStringList>

class QCheckBox;
class QComboBox;
class Mapocx;

class MapPropertyDialog : public QDialog {
    Q_OBJECT
public:
    explicit MapPropertyDialog(Mapocx& map, QWidget* parent = nullptr);

    // The colour schemes' menu captions, by scheme number.
    static const QStringList& ColourCaptions();

    QCheckBox* Switch[7] = {};
    QComboBox* ColourBox = nullptr;
    QComboBox* ScaleBox = nullptr;

public Q_SLOTS:
    // OK: applies the choices to the control, then closes.
    void accept() override;

private:
    void apply();
    Mapocx& map_;
};
