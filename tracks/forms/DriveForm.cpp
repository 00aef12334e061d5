/*
 * Builds a small read-only display of one position and turns each way of closing it into a stop
 * request for the editor. The constructor lays out two rows of four boxes, which others fill
 * through the PosiDataN and PosiDataE accessors. The button and Esc share Command1_Click, which
 * closes the window; closeEvent sets the editor's DriveStop flag for the close box too. The flag
 * is only raised here, never cleared.
 */
#include "tracks/forms/DriveForm.h"

#include "core/forms/ChildPlacement.h"
#include "core/forms/Fonts.h"
#include "core/forms/PositionBoxes.h"
#include "tracks/forms/Wendlock2.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

// The editor is both Qt parent and guarded pointer: editor_ turns null if the editor goes first,
// which is why it is tested before each use.
DriveForm::DriveForm(Wendlock2* editor) : QDialog(editor), editor_(editor)
{
    setObjectName(QStringLiteral("DriveForm"));
    setWindowTitle(QStringLiteral("走行デモ"));
    // A fixed tool window without minimise and maximise buttons and without a
    // task bar entry, above all other windows; showing it leaves the focus
    // where it is.
    setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                   Qt::WindowStaysOnTopHint);
    setAttribute(Qt::WA_ShowWithoutActivating);
    // Closing also deletes the object, so it must be created with new, and plain pointers to it
    // must not be used after the close.
    setAttribute(Qt::WA_DeleteOnClose);
    setModal(false);
    setFont(Fonts::MsGothic(9));

    Picture1 = new QLabel(this);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    const QIcon icon = QApplication::windowIcon().isNull() ? style()->standardIcon(QStyle::SP_MediaPlay)
                                                           : QApplication::windowIcon();
    Picture1->setPixmap(icon.pixmap(32, 32));

    PointFrame = new QGroupBox(this);
    PointFrame->setObjectName(QStringLiteral("PointFrame"));
    auto* grid = new QGridLayout(PointFrame);
    const QString marks[3] = {QStringLiteral("。"), QStringLiteral("’"), QStringLiteral("”")};
    QFont markFont = font();
    markFont.setBold(true);
    for (int c = 0; c < 2; ++c) {
        auto* head = new QLabel(c == 0 ? QStringLiteral("N") : QStringLiteral("E"), PointFrame);
        head->setObjectName(QStringLiteral("Label%1").arg(c == 0 ? QStringLiteral("N") : QStringLiteral("E")));
        head->setFont(markFont);
        grid->addWidget(head, c, 0);
        // Row 0 fills the latitude boxes and row 1 the longitude boxes, both in the order degrees,
        // minutes, seconds, sub-second part.
        QLineEdit** boxes = c == 0 ? posiN_ : posiE_;
        int col = 1;
        for (int i = 0; i < 4; ++i) {
            auto* box = new QLineEdit(PointFrame);
            box->setObjectName(PositionBoxes::Name(c == 1, i));
            box->setReadOnly(true);
            // Together with read-only this keeps the boxes a pure display: neither a click nor Tab
            // moves the focus into them.
            box->setFocusPolicy(Qt::NoFocus);
            box->setAlignment(Qt::AlignRight);
            // Only longitude degrees need three digits; the width then allows one more character
            // and a margin.
            const int chars = (c == 1 && i == 0) ? 3 : 2;
            box->setFixedWidth(box->fontMetrics().horizontalAdvance(QLatin1Char('0')) * (chars + 1) + 12);
            boxes[i] = box;
            // The column advances for boxes and marks alike, so boxes land in columns 1, 3, 5 and
            // 7 with the marks in 2, 4 and 6.
            grid->addWidget(box, c, col++);
            if (i < 3) {
                // Seconds are followed by their mark and the decimal point.
                QString text = marks[i];
                if (i == 2)
                    text += QStringLiteral("．");
                auto* mark = new QLabel(text, PointFrame);
                mark->setObjectName(QStringLiteral("Label%1_%2").arg(c).arg(i));
                grid->addWidget(mark, c, col++);
            }
        }
    }

    Command1 = new QPushButton(QStringLiteral("中止"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command1->setAutoDefault(false);
    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });

    auto* top = new QHBoxLayout;
    top->addWidget(Picture1, 0, Qt::AlignTop);
    top->addWidget(PointFrame);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(Command1, 0, Qt::AlignRight);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // The size must be final before the window is centred by it.
    ensurePolished();
    layout->activate();
    adjustSize();
    ChildPlacement::CentreOver(this, editor);
}

void DriveForm::Command1_Click()
{
    // The flag is raised before close(), as the window is on its way to deletion afterwards;
    // closeEvent setting it again does no harm.
    if (editor_)
        editor_->DriveStop = true;
    close();
}

// QDialog calls this for Esc. Sending it through the button's handler makes it a real close, with
// closeEvent and deletion.
void DriveForm::reject() { Command1_Click(); }

void DriveForm::closeEvent(QCloseEvent* event)
{
    // However the window closes (also by its close box), the demonstration
    // stops with it.
    if (editor_)
        editor_->DriveStop = true;
    event->accept();
    // QWidget's handler is called on purpose: QDialog's would call reject() on a visible dialog,
    // which leads back to close().
    QWidget::closeEvent(event);
}
