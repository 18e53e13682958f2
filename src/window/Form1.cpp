#include "window/Form1.h"

#include "BuildSettings.h"
#include "platform/frame/FixedFrame.h"
#include "platform/services/Services.h"
#include "window/Accessibility.h"
#include "window/AfterFirstFrame.h"
#include "window/ClickFilter.h"
#include "window/HandPointer.h"
#include "window/WindowIcon.h"

#include <QApplication>
#include <QFontDatabase>

#include <algorithm>
#include <cmath>
#include <functional>
#include <iterator>
#include <limits>

namespace {

// The labels' face where the system has it, otherwise a sans-serif face that
// covers Cyrillic, the closest to its widths first; a wider one is made
// smaller to fit, so a face of bitmaps alone (Wine's MS Sans Serif) is passed
// over. Only the faces present are named: Qt has the font matcher look for a
// stand-in for each one missing, a third of a millisecond at start.
QStringList labelFaces()
{
    const QStringList wanted
        = {QStringLiteral("MS Sans Serif"), QStringLiteral("Microsoft Sans Serif"),
           QStringLiteral("Liberation Sans"), QStringLiteral("Arimo"), QStringLiteral("DejaVu Sans")};
    QStringList installed = QFontDatabase::families();
    for (QString &family : installed)
        family = family.section(QStringLiteral(" ["), 0, 0); // less a foundry's name
    QStringList present;
    std::copy_if(wanted.cbegin(), wanted.cend(), std::back_inserter(present), [&](const QString &face) {
        return installed.contains(face, Qt::CaseInsensitive) && QFontDatabase::isScalable(face);
    });
    return present.isEmpty() ? wanted : present;
}

// The row shows only ASCII, as the build allows nothing else, which a face
// for Latin text has whole: it need not look for other faces to draw what it
// lacks, a fontconfig search as long as loading the face itself.
QFont labelFont(QFont font, const QStringList &faces)
{
    font.setFamilies(faces);
    font.setStyleHint(QFont::SansSerif);
    font.setStyleStrategy(QFont::NoFontMerging);
    font.setPointSizeF(8.25);
    return font;
}

// The window's geometry is fixed in pixels. Where the fonts the desktop has
// are too wide for it, the font of each widget given is made smaller, in
// quarter points and all alike, to the largest size at which room() is at
// least 1: how many times over the captions would fit.
//
// Loading a face at a new pixel size costs about as much as drawing the whole
// window, so the sizes are not tried one by one: text grows about in
// proportion to the font, so the first measure gives a close guess, and the
// sizes next to it settle it, as no caption is narrower at a larger size. A
// size is only ever kept once measured to fit.
void fitFontSize(const QList<QWidget *> &widgets, const std::function<qreal()> &room)
{
    constexpr qreal Smallest = 6;
    constexpr qreal Step = 0.25;
    const qreal start = widgets.first()->font().pointSizeF();
    const qreal roomAtStart = room();
    if (roomAtStart >= 1 || start <= Smallest)
        return;
    const auto fitsAt = [&](qreal size) {
        for (QWidget *widget : widgets) {
            QFont font = widget->font();
            font.setPointSizeF(size);
            widget->setFont(font);
        }
        return room() >= 1;
    };
    qreal size = std::clamp(std::floor(start * roomAtStart / Step) * Step, Smallest, start - Step);
    if (fitsAt(size)) {
        while (size + Step < start && fitsAt(size + Step))
            size += Step;
        if (size + Step < start)
            fitsAt(size); // back from the size above, which did not fit
    } else {
        while (size > Smallest && !fitsAt(size - Step))
            size -= Step;
    }
}

// Room for a caption as wide as needed in a space as wide as available.
qreal roomFor(qreal available, qreal needed)
{
    return needed > 0 ? available / needed : std::numeric_limits<qreal>::infinity();
}

// The button's own margins are not text: only the rest grows with the font.
qreal captionsRoom(const QList<QPushButton *> &buttons)
{
    qreal least = std::numeric_limits<qreal>::infinity();
    for (const QPushButton *button : buttons) {
        const int text = QFontMetrics(button->font()).horizontalAdvance(button->text());
        const int margins = button->sizeHint().width() - text;
        least = std::min(least, roomFor(button->width() - margins, text));
    }
    return least;
}

// A label's text may end in spaces, which show nothing when cut off.
qreal captionsRoom(const QList<QLabel *> &labels)
{
    qreal least = std::numeric_limits<qreal>::infinity();
    for (const QLabel *label : labels) {
        QString text = label->text();
        while (text.endsWith(u' '))
            text.chop(1);
        const int right = QFontMetrics(label->font()).boundingRect(text).right();
        least = std::min(least, roomFor(label->width(), right + 1));
    }
    return least;
}

// The whole window takes the size at which the buttons' captions fit. Tried
// on the buttons alone: each try on the window lays out both text boxes again.
void fitWindowFontToButtons(const QList<QPushButton *> &buttons)
{
    fitFontSize({buttons.cbegin(), buttons.cend()}, [&] { return captionsRoom(buttons); });
    QWidget *window = buttons.first()->window();
    const qreal fitted = buttons.first()->font().pointSizeF();
    if (fitted == window->font().pointSizeF())
        return;
    QFont font = window->font();
    font.setPointSizeF(fitted);
    window->setFont(font);
    for (QPushButton *button : buttons)
        button->setFont(QFont()); // the window's again
}

} // namespace

Form1::Form1(Services &services, const ClickHandlers &handlers, QWidget *parent)
    : QWidget(parent), m_services(services)
{
    installAccessibility();
    m_ui.setupUi(this);
    setFixedSize(size());
    askForFixedFrame(this);
    // A title bar or a task bar draws the sizes up to 64 pixels, which go with
    // the window. The larger ones are nine tenths of the 358 KB the window
    // system takes a copy of, which Qt copies twice on the way: they follow
    // the first frame, as does the pointer, seen only with the mouse on a label.
    setWindowIcon(WindowIcon(64));
    afterFirstFrame(this, [this] {
        setWindowIcon(WindowIcon());
        const QCursor hand = HandPointer(devicePixelRatio());
        for (QLabel *label : {m_ui.Label2, m_ui.Label4})
            label->setCursor(hand);
    });
    fitWindowFontToButtons({m_ui.Command1, m_ui.Command2, m_ui.Command3});

    // Each line fills its one-pixel strip, so that the two stay a double rule
    // at any scale. Qt has no inactive title bar colour; its mid grey over the
    // text colour draws the same rule.
    const auto paintLine = [](QWidget *line, QPalette::ColorRole colour) {
        QPalette palette = line->palette();
        palette.setColor(QPalette::Window, palette.color(colour));
        line->setPalette(palette);
    };
    paintLine(m_ui.Line1, QPalette::WindowText);
    paintLine(m_ui.Line2, QPalette::Mid);

    const QColor menuText = QApplication::palette("QMenu").color(QPalette::WindowText);
    for (QLabel *label : {m_ui.Label2, m_ui.Label4}) {
        QPalette palette = label->palette();
        palette.setColor(QPalette::WindowText, menuText);
        label->setPalette(palette);
    }
    m_ui.Label2->setText(ContactSite.toString());
    m_ui.Label4->setText(ContactMail.toString());
    const QList<QLabel *> labels = {m_ui.Label1, m_ui.Label2, m_ui.Label3, m_ui.Label4};
    const QStringList faces = labelFaces();
    for (QLabel *label : labels)
        label->setFont(labelFont(label->font(), faces));
    fitFontSize({labels.cbegin(), labels.cend()}, [&] { return captionsRoom(labels); });

    const auto runs = [this](Handler handler) { return [this, handler] { run(handler); }; };
    connect(m_ui.Command1, &QPushButton::clicked, this, runs(handlers.Command1));
    connect(m_ui.Command2, &QPushButton::clicked, this, runs(handlers.Command2));
    connect(m_ui.Command3, &QPushButton::clicked, this, runs(handlers.Command3));
    new ClickFilter(m_ui.Label2, runs(handlers.Label2));
    new ClickFilter(m_ui.Label4, runs(handlers.Label4));

    m_ui.Command1->setFocus();
}

void Form1::run(Handler handler)
{
    const Status status = handler(*this);
    if (!status.ok())
        m_services.reportError(this, status);
}
