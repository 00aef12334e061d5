/*
 * Builds the splash window, loads its picture and blinks the notice. The constructor makes the
 * widgets and starts the timer, while LoadPicture is a separate step whose result the caller can
 * test. The timer ticks only while events are being processed, so a long read must let them run
 * for the notice to blink.
 */
#include "discs/forms/SpGIF.h"

#include "core/forms/Fonts.h"
#include "core/forms/Twips.h"

#include <QApplication>
#include <QImageReader>
#include <QLabel>
#include <QPixmap>
#include <QTimer>

namespace {
constexpr int PictureLeft = 30;
constexpr int PictureTop = 30;
constexpr int PictureWidth = 4800;
constexpr int PictureHeight = 3600;
constexpr int NoticeTop = 3300;
constexpr int NoticeWidth = 4815;
constexpr int NoticeHeight = 255;
}  // namespace

SpGIF::SpGIF() : QFrame(nullptr, Qt::SplashScreen | Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("SpGIF"));
    setAttribute(Qt::WA_ShowWithoutActivating);
    setFont(Fonts::MsGothic(9));
    // A fixed single border round the client area.
    setFrameStyle(QFrame::Box | QFrame::Plain);
    setLineWidth(1);
    // Read after the style and line width are set, since it follows from both. Here it is 1, so
    // the window is two pixels larger each way than the client area.
    const int border = frameWidth();
    setFixedSize(Twips::ToPixels(ClientWidth) + 2 * border, Twips::ToPixels(ClientHeight) + 2 * border);

    Picture1 = new QLabel(this);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    Picture1->setAutoFillBackground(true);
    Picture1->setBackgroundRole(QPalette::Window);
    Picture1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Picture1->setGeometry(border + Twips::ToPixels(PictureLeft), border + Twips::ToPixels(PictureTop),
                          Twips::ToPixels(PictureWidth), Twips::ToPixels(PictureHeight));

    // A child of Picture1, so it is drawn over the picture and its position counts from the
    // picture's corner.
    Label1 = new QLabel(QStringLiteral("ただいま読み込み中です。"), Picture1);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setAlignment(Qt::AlignCenter);
    QFont notice = Fonts::MsGothic(12);
    notice.setBold(true);
    Label1->setFont(notice);
    QPalette red = Label1->palette();
    red.setColor(QPalette::WindowText, QColor(255, 0, 0));
    Label1->setPalette(red);
    Label1->setGeometry(0, Twips::ToPixels(NoticeTop), Twips::ToPixels(NoticeWidth), Twips::ToPixels(NoticeHeight));

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(800);
    connect(Timer1, &QTimer::timeout, this, &SpGIF::Timer1_Timer);
    Timer1->start();
}

bool SpGIF::LoadPicture(const QString& path)
{
    QImageReader reader(path);
    const QImage image = reader.read();
    // A failed load returns before Picture1 is touched.
    if (image.isNull())
        return false;
    const QPixmap pm = QPixmap::fromImage(image);
    Picture1->setPixmap(pm);
    // The box takes the picture's size; the client area cuts off a larger one.
    Picture1->setFixedSize(pm.size());
    return true;
}

void SpGIF::Timer1_Timer()
{
    // isHidden() tells the label's own state; isVisible() would also be false while the splash
    // itself is not shown. One full blink takes two ticks, 1600 ms.
    Label1->setVisible(Label1->isHidden());
    QCoreApplication::processEvents();
}
