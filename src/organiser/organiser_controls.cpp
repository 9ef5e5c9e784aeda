// The controls of the quotations, On This Day and the contacts, built with
// the window (the start-up sets some of them before it reads the files).
#include <functional>

#include <QButtonGroup>
#include <QCheckBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QToolButton>

#include "organiser/contacts.h"
#include "organiser/on_this_day_layout.h"
#include "organiser/quotations.h"
#include "organiser/record_boxes.h"
#include "shell/elided_label.h"
#include "shell/main_window.h"
#include "shell/mouse_press_filter.h"
#include "shell/program_icon.h"

namespace {

// A label that runs an action when pressed (and does not drag the window);
// a long quotation is cut with an ellipsis.
class PressLabel : public qv::ElidedLabel {
public:
    PressLabel(QWidget* parent, std::function<void()> onPress) : ElidedLabel(parent), onPress_(std::move(onPress)) {}

protected:
    void mousePressEvent(QMouseEvent* event) override
    {
        event->accept();
        if (onPress_)
            onPress_();
    }

private:
    std::function<void()> onPress_;
};

template <class W>
W* named(W* widget, const char* name, int x, int y, int w, int h)
{
    widget->setObjectName(QString::fromLatin1(name));
    widget->setGeometry(x, y, w, h);
    return widget;
}

QToolButton* imageButton(QWidget* page, const char* name, const char* text, int x, int y)
{
    auto* b = named(new QToolButton(page), name, x, y, 28, 24);
    b->setText(QString::fromLatin1(text));
    return b;
}

} // namespace

void TForm1::createOrganiserControls()
{
    // The Calendar tab's quotation lines.
    Label109 = named(new PressLabel(CalendarTabSheet, [this] { RandomButtonClick(Label109); }), "Label109", 8, 380,
                     540, 18);
    Label102 = named(new PressLabel(CalendarTabSheet, [this] { RandomButtonClick(Label102); }), "Label102", 8, 400,
                     540, 18);

    // On This Day: the famous-people picture under everything, the day's
    // text in its free middle, and the quotation editor.
    QWidget* page = OnThisDayTabSheet;
    createOnThisDayPicture();
    const QRect textFrame = qv::OnThisDayTextFrame.translated(qv::OnThisDayPictureLeft, qv::OnThisDayPictureTop);
    Memo1 = named(new QPlainTextEdit(page), "Memo1", textFrame.x(), textFrame.y(), textFrame.width(),
                  textFrame.height());
    const int dateRow = qv::OnThisDayDateRowTop;
    OnThisDayPicker = named(new QDateEdit(page), "OnThisDayPicker", 72, dateRow, 200, qv::OnThisDayRowHeight);
    OnThisDayPicker->setDateRange(QDate(1753, 1, 1), QDate(2150, 12, 31));
    OnThisDayPicker->setDisplayFormat(QStringLiteral("dd   MMMM   yyyy"));
    // Only the user's change runs the handler: the date steps of the other
    // pages set the picker without it.
    connect(OnThisDayPicker, &QDateEdit::dateChanged, this, [this] {
        if (OnThisDayPicker->hasFocus())
            OnThisDayPickerChange(OnThisDayPicker);
    });
    Button13 = named(new QPushButton(QStringLiteral("Today"), page), "Button13", 278, dateRow, 64,
                     qv::OnThisDayRowHeight);
    connect(Button13, &QPushButton::clicked, this, [this] { Button13Click(Button13); });
    auto textButton = [&](const char* name, const char* hint, QStyle::StandardPixmap icon, int x,
                          void (TForm1::*click)(QObject*)) {
        auto* b = imageButton(page, name, "", x, dateRow);
        b->setToolTip(QString::fromLatin1(hint));
        b->setIcon(qv::StyleIcon(icon));
        connect(b, &QToolButton::clicked, this, [this, b, click] { (this->*click)(b); });
        return b;
    };
    JvImgBtn31 = textButton("JvImgBtn31", "Undo", QStyle::SP_ArrowBack, 410, &TForm1::JvImgBtn31Click);
    JvImgBtn32 = textButton("JvImgBtn32", "Restore", QStyle::SP_BrowserReload, 440, &TForm1::JvImgBtn32Click);
    JvImgBtn33 = textButton("JvImgBtn33", "Save", QStyle::SP_DialogSaveButton, 470, &TForm1::JvImgBtn33Click);
    Memo1->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    Memo1->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

    QuoteBut2010 = imageButton(page, "QuoteBut2010", "Q", 540, dateRow);
    QuoteBut2010->setCheckable(true);
    QuoteBut2010->setChecked(true);
    QuoteBut2010->setToolTip(QStringLiteral("Show/Hide Quotation Editor"));
    connect(QuoteBut2010, &QToolButton::clicked, this, [this] { QuoteBut2010Click(QuoteBut2010); });

    // The editor covers the picture's bottom row while it is shown: the
    // quotation with its author and type left, the browse buttons right on
    // the panel's ground.
    const int quoteTop = qv::OnThisDayQuoteTop;
    QuotePanel = named(new QGroupBox(QStringLiteral("Quotations"), page), "QuotePanel", qv::OnThisDayPictureLeft,
                       quoteTop, qv::OnThisDayPictureWidth, 90);
    QuotePanel->setAutoFillBackground(true);
    Memo3 = named(new QPlainTextEdit(QuotePanel), "Memo3", 6, 18, 458, 40);
    AuthorEdit = named(new QLineEdit(QuotePanel), "AuthorEdit", 6, 62, 150, 22);
    CategoryEdit = named(new QLineEdit(QuotePanel), "CategoryEdit", 160, 62, 90, 22);
    // A quotation's field keeps 255 bytes: characters of one byte in
    // Windows-1252, else fewer in UTF-8.
    const qv::KeptLength quoteKeeps = [](const QString& text) {
        return qv::storedQuotation({text, {}, {}}).Text.size();
    };
    qv::LimitToRecord(Memo3, quoteKeeps);
    qv::LimitToRecord(AuthorEdit, quoteKeeps);
    qv::LimitToRecord(CategoryEdit, quoteKeeps);
    auto quoteCommand = [&](const char* name, const char* caption, int x, void (TForm1::*click)(QObject*)) {
        auto* b = named(new QPushButton(QString::fromLatin1(caption), QuotePanel), name, x, 62, 52, 22);
        connect(b, &QPushButton::clicked, this, [this, b, click] { (this->*click)(b); });
        return b;
    };
    Button18 = quoteCommand("Button18", "New", 254, &TForm1::Button18Click);
    Button20 = quoteCommand("Button20", "Save", 307, &TForm1::Button20Click);
    Button15 = quoteCommand("Button15", "Insert", 360, &TForm1::Button15Click);
    Button6 = quoteCommand("Button6", "Delete", 413, &TForm1::Button6Click);
    Label333 = named(new QLabel(QuotePanel), "Label333", 380, 1, 84, 15);
    Label333->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    new qv::MousePressFilter(Button20, [this](const QMouseEvent& press) { Button20MouseDown(press.button()); });
    Memo3->setToolTip(QStringLiteral("Quote"));
    AuthorEdit->setToolTip(QStringLiteral("Author"));
    CategoryEdit->setToolTip(QStringLiteral("Type"));

    const int browse = quoteTop + 2;
    JvImgBtn27 = imageButton(page, "JvImgBtn27", "|<", 478, browse);
    JvImgBtn28 = imageButton(page, "JvImgBtn28", "<", 510, browse);
    JvImgBtn29 = imageButton(page, "JvImgBtn29", ">", 542, browse);
    JvImgBtn30 = imageButton(page, "JvImgBtn30", ">|", 478, browse + 22);
    JvImgBtn24 = imageButton(page, "JvImgBtn24", "A?", 510, browse + 22);
    JvImgBtn25 = imageButton(page, "JvImgBtn25", "T?", 542, browse + 22);
    JvImgBtn26 = imageButton(page, "JvImgBtn26", "T>", 478, browse + 44);
    NextButton = named(new QPushButton(QStringLiteral("Next .."), page), "NextButton", 510, browse + 44, 60, 22);
    RandomButton = named(new QPushButton(QStringLiteral("Random"), page), "RandomButton", 478, browse + 66, 92, 22);
    JvImgBtn24->setToolTip(QStringLiteral("Search Quotations By Author"));
    JvImgBtn25->setToolTip(QStringLiteral("Search Quotations By Type"));
    connect(JvImgBtn27, &QToolButton::clicked, this, [this] { MoveToQuote(qv::QuoteMove::First); });
    connect(JvImgBtn30, &QToolButton::clicked, this, [this] { MoveToQuote(qv::QuoteMove::Last); });
    connect(JvImgBtn29, &QToolButton::clicked, this, [this] { MoveToQuote(qv::QuoteMove::Next); });
    connect(JvImgBtn28, &QToolButton::clicked, this, [this] { MoveToQuote(qv::QuoteMove::Previous); });
    connect(JvImgBtn26, &QToolButton::clicked, this, [this] { JvImgBtn26Click(JvImgBtn26); });
    connect(JvImgBtn24, &QToolButton::clicked, this, [this] { JvImgBtn24Click(JvImgBtn24); });
    connect(JvImgBtn25, &QToolButton::clicked, this, [this] { JvImgBtn25Click(JvImgBtn25); });
    connect(NextButton, &QPushButton::clicked, this, [this] { NextButtonClick(NextButton); });
    connect(RandomButton, &QPushButton::clicked, this, [this] { RandomButtonClick(RandomButton); });

    // PIM: the filter buttons, the list and the record view.
    page = ContactsTabSheet;
    auto* filters = new QButtonGroup(page);
    filters->setExclusive(true);
    // The list and its commands on the left, the record's captions and
    // boxes on the right.
    constexpr int listWidth = 192, captionLeft = 204, captionWidth = 158, editLeft = 366, editWidth = 172;
    auto filter = [&](const char* name, const char* caption, int x, void (TForm1::*click)(QObject*)) {
        auto* b = named(new QToolButton(page), name, x, 8, 62, 24);
        b->setText(QString::fromLatin1(caption));
        b->setCheckable(true);
        filters->addButton(b);
        connect(b, &QToolButton::clicked, this, [this, b, click] { (this->*click)(b); });
        return b;
    };
    PersonalBut = filter("PersonalBut", "Personal", 8, &TForm1::PersonalButClick);
    BusinessBut = filter("BusinessBut", "Business", 72, &TForm1::BusinessButClick);
    AllBut = filter("AllBut", "All", 136, &TForm1::AllButClick);
    PersonalBut->setChecked(true);
    Label281 = named(new QLabel(page), "Label281", 8, 36, listWidth, 18);
    ContactsListBox = named(new QListWidget(page), "ContactsListBox", 8, 56, listWidth, 280);
    auto command = [&](const char* name, const char* caption, int x, int y, int w, void (TForm1::*click)(QObject*)) {
        auto* b = named(new QPushButton(QString::fromLatin1(caption), page), name, x, y, w, 24);
        connect(b, &QPushButton::clicked, this, [this, b, click] { (this->*click)(b); });
        return b;
    };
    NewContactButton2010 =
        command("NewContactButton2010", "New Contact", 8, 340, 95, &TForm1::NewContactButton2010Click);
    EditContactButton2010 =
        command("EditContactButton2010", "Edit Contact", 105, 340, 95, &TForm1::EditContactButton2010Click);
    DeleteContactButton2010 =
        command("DeleteContactButton2010", "Delete Contact", 8, 368, listWidth, &TForm1::DeleteContactButton2010Click);
    connect(ContactsListBox, &QListWidget::currentRowChanged, this, [this] { ContactsListBoxClick(ContactsListBox); });

    static const char* const editNames[qv::ContactComments] = {
        "TitleEdit",    "SurnameEdit",  "ChristianNameEdit", "CompanyEdit",   "JobTitleEdit",
        "WebsiteEdit",  "Address1Edit", "Address2Edit",      "Address3Edit",  "Address4Edit",
        "Address5Edit", "Address6Edit", "HomeEdit",          "MobileEdit",    "WorkEdit",
        "ExtensionEdit", "FaxEdit",     "EMail1Edit",        "EMail2Edit",
    };
    // Each box's caption stands beside it; the address's six lines and the
    // two e-mail addresses share the caption of their first box.
    static const char* const editCaptions[qv::ContactComments] = {
        "Title",    "Surname",          "Christian Name", "Company Name", "Job Title", "Website Address",
        "Address",  "",                 "",               "",             "",          "",
        "Home Telephone Number", "Mobile Phone Number", "Work Telephone Number", "Extension", "Fax Number",
        "@E-Mail Addresses", "",
    };
    auto caption = [&](const char* text, int y, QWidget* buddy, int width) {
        auto* label = named(new QLabel(QString::fromLatin1(text), page), "", captionLeft, y, width, 19);
        label->setBuddy(buddy);
    };
    for (int i = 0; i < qv::ContactComments; ++i) {
        ContactEdits[std::size_t(i)] = named(new QLineEdit(page), editNames[i], editLeft, 8 + 20 * i, editWidth, 19);
        ContactEdits[std::size_t(i)]->setReadOnly(true);
        qv::LimitToRecord(ContactEdits[std::size_t(i)], qv::KeepsCharacters(qv::ContactTextLimit));
        if (*editCaptions[i])
            caption(editCaptions[i], 8 + 20 * i, ContactEdits[std::size_t(i)], captionWidth);
    }
    MemoEdit = named(new QPlainTextEdit(page), "MemoEdit", 272, 392, 192, 56);
    caption("Comments", 392, MemoEdit, MemoEdit->x() - captionLeft - 2);
    MemoEdit->setReadOnly(true);
    qv::LimitToRecord(MemoEdit, qv::KeepsCharacters(qv::ContactTextLimit));
    GroupBox3 = named(new QGroupBox(QStringLiteral("Contact Type"), page), "GroupBox3", 468, 388, 100, 62);
    PersonalRad1 = named(new QRadioButton(QStringLiteral("Personal"), GroupBox3), "PersonalRad1", 6, 18, 90, 18);
    Businessrad1 = named(new QRadioButton(QStringLiteral("Business"), GroupBox3), "Businessrad1", 6, 38, 90, 18);
    GroupBox3->setEnabled(false);
    // While browsing the box is disabled, yet the contact's type must still
    // be seen: the mark of the checked button keeps a dark colour.
    QPalette typePalette = GroupBox3->palette();
    typePalette.setColor(QPalette::Disabled, QPalette::Text, QColor(0x40, 0x40, 0x40));
    GroupBox3->setPalette(typePalette);

    // The action buttons beside the fields they act on.
    struct Action {
        const char* name;
        const char* hint;
        int row;
        QStyle::StandardPixmap icon;
        void (TForm1::*click)(QObject*);
    };
    static const Action actions[] = {
        {"JvImgBtn36", "Visit Website", qv::ContactWebsite, QStyle::SP_DriveNetIcon, &TForm1::JvImgBtn36Click},
        {"JvImgBtn39", "Dial Home Number", qv::ContactHomePhone, QStyle::SP_MediaPlay, &TForm1::JvImgBtn39Click},
        {"JvImgBtn40", "Dial Mobile Number", qv::ContactMobilePhone, QStyle::SP_MediaPlay, &TForm1::JvImgBtn40Click},
        {"JvImgBtn41", "Dial Work Number", qv::ContactWorkPhone, QStyle::SP_MediaPlay, &TForm1::JvImgBtn41Click},
        {"JvImgBtn42", "Dial Fax Number", qv::ContactFax, QStyle::SP_MediaPlay, &TForm1::JvImgBtn42Click},
        {"JvImgBtn43", "Send E-Mail", qv::ContactEMail1, QStyle::SP_ArrowForward, &TForm1::JvImgBtn43Click},
        {"JvImgBtn44", "Send E-Mail", qv::ContactEMail2, QStyle::SP_ArrowForward, &TForm1::JvImgBtn44Click},
        // It opens the desktop's address book program.
        {"JvImgBtn45", "Open the Desktop's Address Book", qv::ContactTitle, QStyle::SP_DirOpenIcon,
         &TForm1::JvImgBtn45Click},
        {"JvImgBtn46", "Copy Address (right click: with the company)", qv::ContactAddress1,
         QStyle::SP_FileDialogContentsView, nullptr},
        {"JvImgBtn47", "Export Contacts", qv::ContactSurname, QStyle::SP_DialogSaveButton, &TForm1::JvImgBtn47Click},
    };
    for (std::size_t i = 0; i < std::size(actions); ++i) {
        const Action& a = actions[i];
        auto* b = named(new QToolButton(page), a.name, 542, 8 + 20 * a.row, 26, 19);
        b->setToolTip(QString::fromLatin1(a.hint));
        b->setIcon(qv::StyleIcon(a.icon));
        b->setAutoRaise(true);
        if (a.click)
            connect(b, &QToolButton::clicked, this, [this, b, click = a.click] { (this->*click)(b); });
        else
            new qv::MousePressFilter(b, [this](const QMouseEvent& press) { JvImgBtn46MouseDown(press.button()); });
        ContactActionButtons[i] = b;
    }
    createDiallingCodePanel();
    createOnThisDayWebButtons();

    // Options: the day details box may open Outlook's calendar.
    OutLook_Checkbox = new QCheckBox(QStringLiteral("Outlook Calendar Access"), PreferencesTabSheet);
    OutLook_Checkbox->setObjectName(QStringLiteral("OutLook_Checkbox"));
    OutLook_Checkbox->move(276, 482);  // on the foot row, between "Automatic Updates" and "Save Settings"
    connect(OutLook_Checkbox, &QCheckBox::clicked, this, [this] { OutLook_CheckboxClick(OutLook_Checkbox); });
}
