// A status bar of panels addressed by key, each with a text and a tool tip,
// shared by the main window and the editors.
#pragma once

#include <QLabel>
#include <QMap>
#include <QStatusBar>
#include <QString>

class KeyedStatusBar : public QStatusBar {
    Q_OBJECT
public:
    explicit KeyedStatusBar(QWidget* parent = nullptr);

    // Adds a panel; stretch > 0 makes it take the spare width.
    QLabel* addPanel(const QString& key, const QString& text, const QString& tip, int widthPixels = 0,
                     int stretch = 0);

    // Sets the text of the panel keyed key and, when tip is not empty, its
    // tool tip. A key that names no panel changes nothing.
    void setPanel(const QString& key, const QString& text, const QString& tip);
    void setPanelEnabled(const QString& key, bool enabled);

    QLabel* panel(const QString& key) const { return panels_.value(key, nullptr); }
    QString panelText(const QString& key) const;
    QString panelTip(const QString& key) const;

private:
    QMap<QString, QLabel*> panels_;
};
