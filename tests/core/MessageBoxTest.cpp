// The real message box (Japanese buttons whatever the locale, lines kept as
// the message writes them) and what a desktop that cannot open an address
// is told.
#include "core/CoreCommands.h"
#include "core/Launch.h"
#include "core/MsgBox.h"
#include "core/Paths.h"
#include "core/Services.h"
#include "core/forms/MenuFactory.h"
#include "core/forms/WidgetServices.h"
#include "tests/support/Scripted.h"
#include "tests/support/WhenShown.h"

#include <QAbstractButton>
#include <QLabel>
#include <QLocale>
#include <QMessageBox>
#include <gtest/gtest.h>

using TestSupport::ScriptedMsgBox;

// GoogleTest prints a QString through this when a check fails. It finds the function by
// argument-dependent lookup, so it has to stand in the global namespace beside QString; inside the
// unnamed namespace below it would not be found.
static void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace {

// The real message box for the time of a test, under the C locale.
class RealMessageBox {
public:
    // Installing the handler hands back the previous one, so a single initializer both switches
    // and saves.
    RealMessageBox() : old_(SetMsgBoxHandler(WidgetServices::ShowMessage)) { QLocale::setDefault(QLocale::c()); }
    ~RealMessageBox()
    {
        SetMsgBoxHandler(old_);
        // The locale was not saved: the destructor sets the system locale, whatever the default
        // was before the test.
        QLocale::setDefault(QLocale::system());
    }
    // A copy would put the old handler back when it died, while the first object still needed the
    // real one.
    RealMessageBox(const RealMessageBox&) = delete;
    RealMessageBox& operator=(const RealMessageBox&) = delete;

private:
    MsgBoxHandler old_;
};

struct Shown {
    QStringList buttons;
    int labelWidth = 0;
    int labelHeight = 0;
    // QFontMetrics has no default constructor, so it starts from the default font until the
    // label's own font is known.
    QFontMetrics metrics{QFont()};
};

// Shows text with style, notes what the box showed and presses the button
// that answers `press`.
int showAndPress(const QString& text, int style, QMessageBox::StandardButton press, Shown& shown)
{
    // Registered before MsgBox is called, because that call returns only once the box is answered.
    // The callback fills `shown` during the call, so read it only afterwards. `press` must be a
    // button that `style` brings, as button() gives null for others.
    TestSupport::WhenShown<QMessageBox>([&shown, press](QMessageBox* box) {
        for (QAbstractButton* b : box->buttons())
            shown.buttons << b->text();
        // The order of a QMessageBox's buttons depends on the platform's style, so both sides are
        // sorted before they are compared.
        shown.buttons.sort();
        // Qt's own object name for the text label. If it is not found, the sizes stay 0 and the
        // width check of the line test fails.
        if (auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"))) {
            shown.labelWidth = label->width();
            // The height the text needs at this width, counting any wrapped lines.
            shown.labelHeight = label->heightForWidth(label->width());
            shown.metrics = QFontMetrics(label->font());
        }
        box->button(press)->click();
    });
    return MsgBox(text, style);
}

}  // namespace

TEST(MessageBox, ButtonsAreJapaneseWhateverTheLocale)
{
    RealMessageBox real;
    struct Case {
        int style;
        QMessageBox::StandardButton press;
        int answer;
        QStringList buttons;
    };
    // The second row presses Yes although the default is the second button, so the answer must
    // come from the click and not from the default.
    const Case cases[] = {
        {Vb::YesNoCancel | Vb::Question, QMessageBox::No, Vb::No,
         {QStringLiteral("いいえ(&N)"), QStringLiteral("キャンセル"), QStringLiteral("はい(&Y)")}},
        {Vb::YesNo | Vb::Question | Vb::DefaultButton2, QMessageBox::Yes, Vb::Yes,
         {QStringLiteral("いいえ(&N)"), QStringLiteral("はい(&Y)")}},
        {Vb::OKCancel, QMessageBox::Cancel, Vb::Cancel, {QStringLiteral("OK"), QStringLiteral("キャンセル")}},
        {Vb::OKOnly, QMessageBox::Ok, Vb::OK, {QStringLiteral("OK")}},
        {Vb::RetryCancel, QMessageBox::Retry, Vb::Retry, {QStringLiteral("キャンセル"), QStringLiteral("再試行(&R)")}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.style);
        Shown shown;
        EXPECT_EQ(showAndPress(QStringLiteral("[いいえ]を選択すると保存しません。"), c.style, c.press, shown), c.answer);
        QStringList expected = c.buttons;
        expected.sort();
        EXPECT_EQ(shown.buttons, expected);
    }
}

TEST(MessageBox, EachLineOfTheMessageStaysOneLine)
{
    RealMessageBox real;
    const QStringList messages = {
        QStringLiteral("ｵｰﾊﾞﾚｲﾃﾞｨｽｸのﾒﾆｭｰ表示は、CD-ROMを直接指定しないと正常に再生できない場合があります。"),
        QStringLiteral("データが変更されています。\rファイルを読み込むと変更したデータが破棄されますが\rよろしいですか？"),
        QStringLiteral("初めまして、Trelliswick をご利用いただきありがとうございます。\rTrelliswick では\r"
                       "DVDｶｰﾅﾋﾞｹﾞｰｼｮﾝで利用できるPCｶｰﾄﾞを編集することができます。\r\r"
                       "まず始めに、環境設定を行って下さい。\rメニューバー： [ツール]-[環境設定] "),
    };
    for (const QString& m : messages) {
        SCOPED_TRACE(m.toStdString());
        Shown shown;
        showAndPress(m, Vb::OKOnly | Vb::Information, QMessageBox::Ok, shown);
        // Empty parts are kept, so a blank line counts: the last message has five \r and gives six
        // lines.
        const QStringList lines = m.split(QLatin1Char('\r'));
        int widest = 0;
        for (const QString& l : lines)
            widest = std::max(widest, shown.metrics.horizontalAdvance(l));
        // The label must hold the widest line. The height limit below leaves half a line of slack:
        // three lines may take up to about 3.5 line spacings, so a fourth would exceed it.
        EXPECT_GE(shown.labelWidth, widest);
        // No line is broken again: the text is as high as its own lines.
        EXPECT_LE(shown.labelHeight, shown.metrics.lineSpacing() * static_cast<int>(lines.size()) +
                                         shown.metrics.lineSpacing() / 2);
    }
}

TEST(OpeningAddresses, ADesktopThatCannotOpenThemIsToldWhat)
{
    TestSupport::ProgramFolder pf;
    Services::SetUrlOpener([](const QString&) { return false; });
    const QString help = Paths::Resolve(pf.path(), QStringLiteral("Wendlock.html"));
    struct Case {
        std::function<void()> open;
        QString message;
    };
    // Starts with the bracket that closes the address opened by "[" in the two web page messages.
    const QString noBrowser = QStringLiteral("]\rWWWﾌﾞﾗｳｻﾞの環境を確認して下さい。");
    const Case cases[] = {
        {General::OpenHomePage, QStringLiteral("Webﾍﾟｰｼﾞを表示できませんでした。\r[") + General::HomePageUrl + noBrowser},
        {General::OpenSupportPage,
         QStringLiteral("Webﾍﾟｰｼﾞを表示できませんでした。\r[") + General::SupportPageUrl + noBrowser},
        {General::OpenMailTo, QStringLiteral("E-Mailの作成画面を表示できませんでした。\r[") + General::MailAddress +
                                  QStringLiteral("]\rﾒｰﾙｿﾌﾄの環境を確認して下さい。")},
        // The help page names the shipped file, for the user to open it.
        {MenuFactory::ShowHelpIndex,
         QStringLiteral("ﾍﾙﾌﾟを表示できませんでした。\rWWWﾌﾞﾗｳｻﾞで次のﾌｧｲﾙを開いて下さい。\r") + help},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message.toStdString());
        // A new one for each case, so the count covers that case alone. The answer is set before
        // open(), which raises the box.
        ScriptedMsgBox msg;
        msg.answer(Vb::OK);
        c.open();
        // Fatal, unlike the checks after it, since last() needs a box to look at.
        ASSERT_EQ(msg.count(), 1);
        EXPECT_EQ(msg.last().text, c.message);
        EXPECT_EQ(msg.last().style, Vb::Exclamation);
        EXPECT_EQ(msg.last().title, AppTitle);
    }
    // Opened: nothing is said.
    TestSupport::ServiceRecorder rec;
    General::OpenHomePage();
    MenuFactory::ShowHelpIndex();
    EXPECT_EQ(rec.urls, (QStringList{General::HomePageUrl, help}));
}
