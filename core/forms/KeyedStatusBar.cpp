/*
 * Builds sunken label panels and keeps them in panels_ under their keys, where the other methods
 * look them up. Asking for the text or tip of an unknown key gives an empty string. The labels are
 * children of the bar, so the map only refers to them.
 */
#include "core/forms/KeyedStatusBar.h"

KeyedStatusBar::KeyedStatusBar(QWidget* parent) : QStatusBar(parent) { setSizeGripEnabled(true); }

QLabel* KeyedStatusBar::addPanel(const QString& key, const QString& text, const QString& tip, int widthPixels,
                                 int stretch)
{
    auto* label = new QLabel(text, this);
    label->setObjectName(key);
    label->setToolTip(tip);
    label->setFrameShape(QFrame::Panel);
    label->setFrameShadow(QFrame::Sunken);
    if (widthPixels > 0)
        label->setMinimumWidth(widthPixels);
    // A permanent widget sits at the right end and is not covered by the bar's temporary messages.
    addPermanentWidget(label, stretch);
    panels_.insert(key, label);
    return label;
}

void KeyedStatusBar::setPanel(const QString& key, const QString& text, const QString& tip)
{
    QLabel* p = panel(key);
    if (!p)
        return;
    p->setText(text);
    if (!tip.isEmpty())
        p->setToolTip(tip);
}

void KeyedStatusBar::setPanelEnabled(const QString& key, bool enabled)
{
    if (QLabel* p = panel(key))
        p->setEnabled(enabled);
}

QString KeyedStatusBar::panelText(const QString& key) const
{
    const QLabel* p = panel(key);
    return p ? p->text() : QString();
}

QString KeyedStatusBar::panelTip(const QString& key) const
{
    const QLabel* p = panel(key);
    return p ? p->toolTip() : QString();
}
