/*
 * Filters list 0 of a DiscViewer by four wildcard patterns and puts the matching rows in list 1. A
 * LoveSelectSetup supplies the labels, columns, settings keys and viewer. The constructor loads
 * the patterns, Command1_Click runs the filter and closes the dialog on success, and hideEvent
 * stores the patterns again. OpenIn keeps one dialog per slot: the slot's QPointer turns null once
 * the dialog is deleted, so the next call makes a new one, which reads the stored patterns.
 */
#include "discs/forms/LoveSelect.h"

#include "core/General.h"
#include "core/MsgBox.h"
#include "core/Settings.h"
#include "core/forms/ChildPlacement.h"
#include "core/forms/Fonts.h"
#include "core/forms/Twips.h"
#include "core/forms/WindowKit.h"
#include "core/forms/Windows.h"
#include "discs/Wildcard.h"
#include "discs/forms/DiscViewer.h"

#include <QHideEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>

namespace {

const QString Section = QStringLiteral("Select");

QPointer<LoveSelect>& instance()
{
    static QPointer<LoveSelect> d;
    return d;
}


// A control placed in twips within the client area.
template <class W>
W* place(W* w, int left, int top, int width, int height)
{
    w->setGeometry(Twips::ToPixels(left), Twips::ToPixels(top), Twips::ToPixels(width), Twips::ToPixels(height));
    return w;
}

}  // namespace

LoveSelectSetup LoveSelect::OvisSetup()
{
    // The columns member keeps its default 0 to 3, which in OvisRom::MakeSetup are the road kind,
    // prefecture, town and road name.
    LoveSelectSetup s;
    s.name = QStringLiteral("LoveSelect");
    s.labels = {QStringLiteral("道路種別："), QStringLiteral("都道府県："), QStringLiteral("市町村："),
                QStringLiteral("道路名/地域：")};
    s.label3Width = 1215;
    // Keys count from 1 while the fields count from 0: i = 0 gives Ovis1, i = 3 gives Ovis4.
    s.key = [](int i) { return QStringLiteral("Ovis") + QString::number(i + 1); };
    s.viewer = [] {
        // A viewer that has been closed is opened again, which reads its disc.
        auto* v = qobject_cast<DiscViewer*>(Windows::Show(Windows::OvisRom));
        if (v)
            v->EnsureLoaded();
        return v;
    };
    return s;
}

LoveSelect::LoveSelect(QWidget* parent) : LoveSelect(OvisSetup(), parent) {}

LoveSelect::LoveSelect(LoveSelectSetup setup, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint),
      setup_(std::move(setup))
{
    setObjectName(setup_.name);
    setWindowTitle(QStringLiteral("お好みの指定"));
    setFont(Fonts::MsGothic(9));
    setModal(false);
    setFixedSize(Twips::ToPixels(4680), Twips::ToPixels(3015));

    for (int i = 0; i < 4; ++i) {
        // Rows are 360 twips apart: for i = 2 the label's top is 60 + 720 = 780 and the field's
        // top is 720.
        Label1[i] = place(WindowKit::Named(new QLabel(setup_.labels.value(i), this), "Label1", i), 60, 60 + 360 * i,
                          i == 3 ? setup_.label3Width : 915, 195);
        Text1[i] = place(WindowKit::Named(new QLineEdit(this), "Text1", i), 1200, 360 * i, 3435, 270);
        // Step 2 of loading: the stored patterns.
        Text1[i]->setText(General::GetIniString(Section, setup_.key(i), QStringLiteral("*"), General::IniFilePath));
        // Connected only after setText, so loading a pattern does not run Text1_Change; that
        // method uses Command1, which is still null at this point.
        connect(Text1[i], &QLineEdit::textChanged, this, [this] { Text1_Change(); });
    }
    Label2 = place(WindowKit::Named(new QLabel(this), "Label2"), 60, 1440, 4575, 1035);
    Label2->setText(QStringLiteral("ワイルドカードの利用について\n  ?  任意の 1 文字\n  *  任意の数の文字\n"
                                   "  #  任意の 1 文字の数字 (0-9)\n により、検索が行えます。"));
    Label2->setFrameStyle(QFrame::Box | QFrame::Plain);
    Label2->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Label2->setAutoFillBackground(true);
    QPalette colours = Label2->palette();
    // The active border's colour behind the highlight's.
    colours.setColor(QPalette::Window, palette().color(QPalette::Active, QPalette::Mid));
    colours.setColor(QPalette::WindowText, palette().color(QPalette::Active, QPalette::Highlight));
    Label2->setPalette(colours);

    Command1 = place(WindowKit::Named(new QPushButton(QStringLiteral("抽出(&S)"), this), "Command1"), 2460, 2580, 1035, 375);
    Command2 = place(WindowKit::Named(new QPushButton(QStringLiteral("ｷｬﾝｾﾙ(&C)"), this), "Command2"), 3600, 2580, 1035, 375);
    Command1->setDefault(true);
    Command1->setAutoDefault(true);
    Command2->setAutoDefault(false);
    connect(Command1, &QPushButton::clicked, this, &LoveSelect::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &LoveSelect::Command2_Click);

    // 3. 抽出 waits for an edited pattern.
    Command1->setEnabled(false);
}

LoveSelect* LoveSelect::Instance() { return instance().data(); }

LoveSelect* LoveSelect::Open()
{
    return OpenIn(instance(), [] { return new LoveSelect(Windows::MainWindow()); });
}

LoveSelect* LoveSelect::OpenIn(QPointer<LoveSelect>& slot, const std::function<LoveSelect*()>& make)
{
    LoveSelect* d = slot.data();
    if (!d) {
        d = make();
        d->setAttribute(Qt::WA_DeleteOnClose);
        // A dialog ended through done() is deleted by this connection as well, whether or not it
        // went through close().
        connect(d, &QDialog::finished, d, &QObject::deleteLater);
        slot = d;
        d->show();
        ChildPlacement::CentreOnMainWindow(d);
    } else {
        d->show();
    }
    d->raise();
    d->activateWindow();
    return d;
}

void LoveSelect::Text1_Change() { Command1->setEnabled(true); }

void LoveSelect::Command1_Click()
{
    // Not while the viewer reads, exports or copies (its lists are in use).
    if (auto* busy = WindowAs<DiscViewer>(Windows::OvisRom); busy && busy->JobRunning())
        return;
    // Both buttons stay off while the viewer is opened and perhaps reads its disc, so that neither
    // command can be started in the middle of this one.
    Command1->setEnabled(false);
    Command2->setEnabled(false);
    // An empty std::function must not be called, hence the test. The QPointer turns null if the
    // viewer is deleted.
    QPointer<DiscViewer> viewer = setup_.viewer ? setup_.viewer() : nullptr;
    if (!viewer || viewer->Rows(0).isEmpty()) {
        MsgBox(QStringLiteral("抽出する元のデータが存在しません。"), Vb::Exclamation);
        close();
        return;
    }
    // The favourites list is left empty when nothing matches.
    viewer->ClearList(1);
    QVector<DiscRow> kept;
    {
        // The inner block ends the wait cursor before a message box can appear.
        WindowKit::WaitCursor wait(this);
        QVector<Discs::WildcardPattern> patterns;
        for (QLineEdit* t : Text1)
            patterns.append(Discs::WildcardPattern(t->text()));
        // Pattern c tests column setup_.columns[c], and the inner loop stops at the first
        // mismatch. With the patterns "*", "東京*", "*", "*", a row whose second tested cell is
        // "東京都" is kept, and one with "大阪府" drops out at c = 1. A column the row lacks is tested
        // as an empty string.
        for (const DiscRow& row : viewer->Rows(0)) {
            bool all = true;
            for (int c = 0; c < 4 && all; ++c)
                all = patterns[c].matches(row.cells.value(setup_.columns[c]));
            if (all)
                kept.append(row);
        }
    }
    if (kept.isEmpty()) {
        MsgBox(QStringLiteral("条件にマッチしたデータは存在しませんでした。"), Vb::Exclamation);
        // The dialog stays open for another try. Command1 remains off until a pattern is edited,
        // since the same patterns have just found nothing.
        Command2->setEnabled(true);
        return;
    }
    viewer->SetRows(1, std::move(kept));
    viewer->View_Love_Click();
    close();
}

void LoveSelect::Command2_Click() { close(); }

void LoveSelect::hideEvent(QHideEvent* event)
{
    // However it closes (抽出, ｷｬﾝｾﾙ, Esc, its close box), the patterns are kept.
    if (!event->spontaneous())
        for (int i = 0; i < 4; ++i)
            General::WriteIniString(Section, setup_.key(i), Text1[i]->text(), General::IniFilePath);
    QDialog::hideEvent(event);
}
