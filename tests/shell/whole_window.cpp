#include "whole_window.h"

#include <cstdlib>
#include <cxxabi.h>
#include <typeinfo>

#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDirIterator>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTabBar>
#include <QTextEdit>
#include <QToolButton>

#include "convert/conversion_calculator.h"
#include "convert/conversions.h"
#include "convert/financial_calculator.h"
#include "locations/location_globes.h"
#include "online/newsletter_viewer.h"
#include "online/online_services.h"
#include "online/text_fader.h"
#include "pending_fixes.h"
#include "shell/mouse_press_filter.h"
#include "sky/sundial_tab.h"

namespace qv::test {

namespace {

// Both lists, the other branches' first.
const std::vector<const PendingFix*>& AllPendingFixes()
{
    static const std::vector<const PendingFix*> all = [] {
        std::vector<const PendingFix*> fixes;
        for (const auto* list : {&kPendingFixesOnOtherBranches, &kOpenFaultsOfThisBranch})
            for (const PendingFix& fix : *list)
                fixes.push_back(&fix);
        return fixes;
    }();
    return all;
}

std::vector<bool>& PendingMet()
{
    static std::vector<bool> met(AllPendingFixes().size(), false);
    return met;
}

void SettleWindow()
{
    for (int i = 0; i < 3; ++i)
        QApplication::processEvents();
}

// A click as the mouse makes it: the press (which some buttons' handlers
// watch) and the release over the button.
void ClickWithMouse(QAbstractButton& button)
{
    const QPointF at(button.width() / 2.0, button.height() / 2.0);
    for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        QMouseEvent event(type, at, button.mapToGlobal(at), Qt::LeftButton,
                          type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(&button, &event);
    }
}

QString CaptionOfPage(int page)
{
    return QString::fromLatin1(kPages[page].caption.data(), qsizetype(kPages[page].caption.size()));
}

} // namespace

bool IsPendingFix(const QString& control, std::string_view check)
{
    bool found = false;
    const auto& fixes = AllPendingFixes();
    for (size_t i = 0; i < fixes.size(); ++i) {
        const PendingFix& fix = *fixes[i];
        if (fix.check == check && control == QLatin1StringView(fix.control.data(), qsizetype(fix.control.size()))) {
            PendingMet()[i] = true;
            found = true;
        }
    }
    return found;
}

QStringList UnmetPendingFixes(std::string_view check)
{
    QStringList unmet;
    const auto& fixes = AllPendingFixes();
    for (size_t i = 0; i < fixes.size(); ++i) {
        const PendingFix& fix = *fixes[i];
        if (fix.check == check && !PendingMet()[i])
            unmet << QString::fromUtf8(fix.control.data(), qsizetype(fix.control.size()));
    }
    return unmet;
}

bool WholeWindowFixture::startWindow(StartKind kind)
{
    // 2019: a year of the diaries.
    if (!PrepareStartup(platform, QDateTime(QDate(2019, 3, 5), QTime(9, 30)), kind == StartKind::First ? 0 : 12))
        return false;
    form = std::make_unique<TForm1>();
    start(*form);
    if (::testing::Test::HasFatalFailure())
        return false;
    form->show();
    SettleWindow();
    return true;
}

void WholeWindowFixture::walkBothStarts(const std::function<void(const QString& start, const Scene&)>& visit)
{
    ASSERT_TRUE(startWindow(StartKind::First));
    WalkScenes(*form, [&](const Scene& scene) { visit(QStringLiteral("first start"), scene); });
    restart(form);
    ASSERT_FALSE(::testing::Test::HasFatalFailure());
    form->show();
    SettleWindow();
    WalkScenes(*form, [&](const Scene& scene) { visit(QStringLiteral("later start"), scene); });
}

void WalkScenes(TForm1& form, const std::function<void(const Scene&)>& visit)
{
    form.show();
    // QV_WINDOW_SHOTS=folder: a picture of every scene, to look at.
    const QString shots = qEnvironmentVariable("QV_WINDOW_SHOTS");
    static int shot = 0;  // both starts, in order
    const auto seen = [&](const Scene& scene) {
        if (!shots.isEmpty()) {
            QString name = scene.where;
            name.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9]+")), QStringLiteral("-"));
            scene.root->window()->grab().save(
                QStringLiteral("%1/%2-%3.png").arg(shots).arg(shot++, 3, 10, QLatin1Char('0')).arg(name));
        }
        visit(scene);
    };
    const auto here = [&](const QString& where) {
        SettleWindow();
        seen({where, form.PageControl1->currentWidget()});
    };
    for (int page = 0; page < PageCount; ++page) {
        form.PageControl1->setCurrentIndex(page);
        // A click on the Location tab fills the city's details as it shows.
        if (page == PageLocation)
            form.CityComboChange(&form);
        here(CaptionOfPage(page));
        switch (page) {
        case PageCalendar: {
            QToolButton* first = nullptr;
            for (QToolButton* view : {form.JvToolButton55, form.JvToolButton56, form.JvToolButton57, form.JvToolButton58})
                if (view && view->isChecked())
                    first = view;
            for (QToolButton* view : {form.JvToolButton55, form.JvToolButton56, form.JvToolButton57, form.JvToolButton58}) {
                if (!view || !view->isVisible())
                    continue;
                view->click();
                here(QStringLiteral("Calendar, ") + view->toolTip().left(20) + u' ' + view->objectName());
            }
            if (first)
                first->click();
            break;
        }
        case PageMini:
            if (form.Mini.ToolButton9 && form.Mini.ToolButton9->isVisible()) {
                form.Mini.ToolButton9->click();
                here(QStringLiteral("Mini, Julian view"));
                form.Mini.ToolButton9->click();
            }
            break;
        case PageLocation: {
            QToolButton* map = form.locationGlobes()->JvToolbutton46;
            if (map && map->isVisible()) {
                // The view follows the button's press.
                ClickWithMouse(*map);
                here(QStringLiteral("Location, detailed map"));
                ClickWithMouse(*map);
                here(QStringLiteral("Location, globe again"));
            }
            break;
        }
        case PageSundial: {
            QToolButton* full = form.sundialTab()->LargeSundialButton2010;
            if (full && full->isVisible()) {
                full->click();
                here(QStringLiteral("Sundial, full screen"));
                full->click();
            }
            break;
        }
        case PageHelp: {
            OnlineServices& online = form.online();
            // The newsletter viewer as a fetched newsletter opens it.
            online.RichEdit1->setPlainText(QStringLiteral("Quen Vradik News\n\nThe newsletter's text."));
            online.RichEdit1->setGeometry(4, 159, 560, 247);
            ShowNewsletterViewer(online);
            here(QStringLiteral("Help, newsletter viewer"));
            online.RichEditButton->click();
            // The download panel as an update's download opens it.
            online.Panel36->show();
            here(QStringLiteral("Help, download panel"));
            online.Panel36->hide();
            // The notice of a newer version.
            form.LatestNews.LatestVersion = QStringLiteral("1.03");
            form.LatestNews.LatestBuild = QStringLiteral("1");
            form.LatestNews.LatestDate = QStringLiteral("1st March 2019");
            online.ShowVersionNotice();
            here(QStringLiteral("Help, new-version notice"));
            break;
        }
        case PageConvert: {
            Conversions& convert = form.conversions();
            const auto calculator = [&](QPushButton* button, const QString& name, auto window) {
                if (!button || !button->isVisible())
                    return;
                button->click();
                SettleWindow();
                if (QWidget* shown = window(); shown && shown->isVisible()) {
                    seen({QStringLiteral("Convert, ") + name, shown});
                    shown->hide();
                }
            };
            calculator(convert.CurrencyConverterButton, QStringLiteral("Conversion Calculator"),
                       [&]() -> QWidget* { return convert.ConvertForm1; });
            calculator(convert.LoanCalculatorButton, QStringLiteral("Loan Calculator"),
                       [&]() -> QWidget* { return convert.Fc_Form1; });
            calculator(convert.MrtgageCalculator, QStringLiteral("Mortgage Calculator"),
                       [&]() -> QWidget* { return convert.Fc_Form1; });
            break;
        }
        default:
            break;
        }
    }
    form.PageControl1->setCurrentIndex(PageCalendar);
    SettleWindow();
}

namespace {

// Handlers no control calls on purpose: each with its reason.
struct NotCalledByAControl {
    const char* handler;
    const char* reason;
};
const NotCalledByAControl kCalledByNoControl[] = {
    {"EuropeInfraRed1Click", "a page link of the main form that no control triggers"},
    {"AsiaSouthEast1Click", "a page link of the main form that no control triggers"},
    {"MiddleEast2Click", "a page link of the main form that no control triggers"},
    {"EuropeNorth1Click", "a page link of the main form that no control triggers"},
    {"EuropeWest1Click", "a page link of the main form that no control triggers"},
    {"EuropeEast1Click", "a page link of the main form that no control triggers"},
    {"SpeedButton74Click", "a page link of the main form that no control triggers"},
    {"SpeedButton76Click", "a page link of the main form that no control triggers"},
    {"ToolButton31Click", "a page link of the main form that no control triggers"},
    {"BitBtn8Click", "a page link of the main form that no control triggers"},
    {"Button26MouseDown", "a page link of the main form that no control triggers"},
    {"Button25MouseDown", "a page link of the main form that no control triggers"},
    {"BitBtn54Click", "a page link of the main form that no control triggers"},
    {"InitialPrincipal1Click", "the financial calculator has no menu: modes 5 and 14 only come from buttons"},
    {"InterestRate1Click", "the financial calculator has no menu: modes 5 and 14 only come from buttons"},
    {"Investmentterm1Click", "the financial calculator has no menu: modes 5 and 14 only come from buttons"},
    {"Payment1Click", "the financial calculator has no menu: modes 5 and 14 only come from buttons"},
    {"Principal1Click", "the financial calculator has no menu: modes 5 and 14 only come from buttons"},
    {"LoanTerm1Click", "the financial calculator has no menu: modes 5 and 14 only come from buttons"},
    {"FinalValue2Click", "the financial calculator has no menu: modes 5 and 14 only come from buttons"},
    {"RegularDeposit1Click", "the financial calculator has no menu: modes 5 and 14 only come from buttons"},
    {"AnnuityTerm1Click", "the financial calculator has no menu: modes 5 and 14 only come from buttons"},
    {"Principal2Click", "the financial calculator has no menu: modes 5 and 14 only come from buttons"},
    {"WithdrawalAmount1Click", "the financial calculator has no menu: modes 5 and 14 only come from buttons"},
    {"Exit1Click", "the financial calculator has no menu: modes 5 and 14 only come from buttons"},
    {"Print1Click", "the financial calculator has no menu: modes 5 and 14 only come from buttons"},
    {"Contents1Click", "the financial calculator has no menu: modes 5 and 14 only come from buttons"},
    {"PrintSetup1Click", "the financial calculator has no menu: modes 5 and 14 only come from buttons"},
    {"JvHTButton1Click", "the weather feeds' addresses: bound to no control"},
    {"Shape78MouseDown", "the Sun tab's band has no mouse handler; this one is bound to nothing"},
    {"WeatherLabelA6Click", "WeatherLabelA6 runs WeatherLabelA7Click; this twin is bound to nothing"},
};

} // namespace

bool CalledByNoControl(const QString& handler)
{
    for (const auto& entry : kCalledByNoControl)
        if (handler == QLatin1StringView(entry.handler))
            return true;
    return false;
}

namespace {

bool IsCompoundControl(const QWidget& widget)
{
    return qobject_cast<const QAbstractScrollArea*>(&widget) || qobject_cast<const QAbstractSpinBox*>(&widget) ||
           qobject_cast<const QComboBox*>(&widget) || qobject_cast<const QTabBar*>(&widget) ||
           qobject_cast<const QAbstractButton*>(&widget);
}

void CollectShown(QWidget& parent, QList<QWidget*>& into)
{
    for (QWidget* child : parent.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (child->isHidden() || child->isWindow())
            continue;
        into << child;
        if (!IsCompoundControl(*child))
            CollectShown(*child, into);
    }
}

// A handler that a click sets off: a hover handler alone (MouseMove) makes
// no control a click target.
bool IsClickHandler(const NamedHandler& handler)
{
    return handler.event != QLatin1String("MouseMove");
}

QSet<QString> HandlerControlNames()
{
    QSet<QString> names;
    // A handler bound to no control makes no control of its name interactive
    // (the weather feed's Shape78MouseDown is not the Sun tab's band's).
    for (const NamedHandler& handler : DeclaredHandlers())
        if (IsClickHandler(handler) && !CalledByNoControl(handler.control + handler.event))
            names.insert(handler.control);
    return names;
}

} // namespace

QList<QWidget*> ShownControls(QWidget& root)
{
    QList<QWidget*> shown;
    CollectShown(root, shown);
    return shown;
}

bool IsInteractive(const QWidget& widget)
{
    // Clicks pass through it to what lies beneath, by design.
    if (widget.testAttribute(Qt::WA_TransparentForMouseEvents))
        return false;
    if (qobject_cast<const QAbstractButton*>(&widget) || qobject_cast<const QLineEdit*>(&widget) ||
        qobject_cast<const QComboBox*>(&widget) || qobject_cast<const QAbstractSpinBox*>(&widget) ||
        qobject_cast<const QAbstractItemView*>(&widget) || qobject_cast<const QAbstractSlider*>(&widget) ||
        qobject_cast<const QPlainTextEdit*>(&widget) || qobject_cast<const QTextEdit*>(&widget))
        return true;
    for (const QObject* child : widget.children())
        if (dynamic_cast<const MousePressFilter*>(child))
            return true;
    if (widget.objectName().isEmpty())
        return false;
    // A window of its own (a calculator, a dialog) declares the handlers of
    // its controls itself: another window's Image1Click or a page's
    // Label3Click is not for them. The main window's pages are made by
    // several classes, so any class's handler of that name counts there.
    const QWidget* window = widget.window();
    if (window && !window->inherits("TForm1")) {
        // The dynamic type's name: the calculators declare no meta-object.
        int status = 0;
        char* demangled = abi::__cxa_demangle(typeid(*window).name(), nullptr, nullptr, &status);
        QString windowClass = QString::fromLatin1(status == 0 && demangled ? demangled : typeid(*window).name());
        std::free(demangled);
        windowClass = windowClass.mid(windowClass.lastIndexOf(u':') + 1);
        for (const NamedHandler& handler : DeclaredHandlers())
            if (handler.control == widget.objectName() && handler.owner == windowClass && IsClickHandler(handler))
                return true;
        return false;
    }
    static const QSet<QString> named = HandlerControlNames();
    return named.contains(widget.objectName());
}

QRect VisiblePartOf(QWidget& control)
{
    QWidget* window = control.window();
    QRect area(control.mapTo(window, QPoint(0, 0)), control.size());
    for (QWidget* parent = control.parentWidget(); parent && parent != window; parent = parent->parentWidget())
        area &= QRect(parent->mapTo(window, QPoint(0, 0)), parent->size());
    return area & window->rect();
}

QString DescribeControl(const QWidget& widget)
{
    QString text;
    if (auto* label = qobject_cast<const QLabel*>(&widget))
        text = label->text();
    else if (auto* button = qobject_cast<const QAbstractButton*>(&widget))
        text = button->text();
    else if (auto* edit = qobject_cast<const QLineEdit*>(&widget))
        text = edit->text();
    else if (auto* fader = dynamic_cast<const qv::TextFader*>(&widget))
        text = fader->Lines.value(fader->shownLine());
    return QStringLiteral("%1 %2 \"%3\"")
        .arg(QString::fromLatin1(widget.metaObject()->className()), widget.objectName(), text.left(50));
}

const QList<NamedHandler>& DeclaredHandlers()
{
    static const QList<NamedHandler> handlers = [] {
        QList<NamedHandler> found;
        // "void Label279MouseDown(" in a class declaration.
        static const QRegularExpression declaration(
            QStringLiteral(R"(\bvoid\s+([A-Za-z_][A-Za-z0-9_]*?)(Click|MouseDown|DblClick|MouseUp|MouseMove)\s*\()"));
        // "class TFc_Form1 : public QWidget {", "struct WeatherFeeds {".
        static const QRegularExpression classOpening(
            QStringLiteral(R"(\b(?:class|struct)\s+([A-Za-z_][A-Za-z0-9_]*)\b[^;{()]*\{)"));
        QDirIterator files(QStringLiteral(QV_SOURCE_DIR "/src"), {QStringLiteral("*.h")}, QDir::Files,
                           QDirIterator::Subdirectories);
        while (files.hasNext()) {
            const QString path = files.next();
            QFile file(path);
            if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
                continue;
            const QString text = QString::fromUtf8(file.readAll());
            // The classes the header opens, by where they open.
            QList<std::pair<qsizetype, QString>> classes;
            for (auto opened = classOpening.globalMatch(text); opened.hasNext();) {
                const auto c = opened.next();
                classes.append({c.capturedStart(), c.captured(1)});
            }
            for (auto match = declaration.globalMatch(text); match.hasNext();) {
                const auto m = match.next();
                QString owner;
                for (const auto& [at, name] : classes)
                    if (at < m.capturedStart())
                        owner = name;
                found << NamedHandler{m.captured(1), m.captured(2), path.mid(int(sizeof(QV_SOURCE_DIR))), owner};
            }
        }
        return found;
    }();
    return handlers;
}

double ContrastRatio(QRgb a, QRgb b)
{
    const auto channel = [](int value) {
        const double c = value / 255.0;
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    const auto luminance = [&](QRgb rgb) {
        return 0.2126 * channel(qRed(rgb)) + 0.7152 * channel(qGreen(rgb)) + 0.0722 * channel(qBlue(rgb));
    };
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

} // namespace qv::test
