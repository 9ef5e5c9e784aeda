/*
 * Builds and runs the dialog that adds or amends a user-defined location. The constructor lays out
 * fixed-position widgets, fills the day, weekday, month and time zone lists, and wires each button
 * to its handler. The radios and preset labels fill and enable the rule widgets. Entry gathers
 * every widget into a NewCityEntry, and Button2Click checks it, converts it with the
 * new_city_entry functions and rewrites the user-defined file. TForm1::NewButtonClick and
 * EditButtonClick create the dialog on first use, set NewCityEditMode, and decide whether Save
 * appends a record or amends one.
 */
#include "locations/new_city_dialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QTimeEdit>

#include "locations/location_records.h"
#include "platform/services.h"
#include "platform/text_file.h"
#include "platform/user_file_net.h"
#include "shell/app_state.h"
#include "shell/end_sequence.h"
#include "shell/main_window.h"
#include "shell/mouse_press_filter.h"
#include "shell/startup_locations.h"

namespace {

// Each preset fills both halves of a rule. The day and month values are item indexes of the day
// and month lists built in the constructor, and the hours are whole hours.
struct DstPreset {
    const char* begins;
    const char* ends;
    int startDay, startMonth, startHour;  // weekday Sunday (item 6) for all
    int endDay, endMonth, endHour;
};

// Day items: 0 "Last", 1 "1st" ...; month items 0 January ...
constexpr DstPreset Presets[] = {
    {"UK DST Begins: Last Sunday in March at 1 am", "UK DST Ends: Last Sunday in October at 2 am", 0, 2, 1, 0, 9, 2},
    {"EU DST Begins: Last Sunday in March at 2 am", "EU DST Ends: Last Sunday in October at 3 am", 0, 2, 2, 0, 9, 3},
    {"US/CAN DST Begins: 2nd Sunday in March at 2 am", "US/CAN DST Ends:1st Sunday in November at 2 am", 2, 2, 2, 1,
     10, 2},
    {"Aus DST Begins: 1st Sunday in October at 2 am", "Aus DST Ends: 1st Sunday in April at 3 am", 1, 9, 2, 1, 3, 3},
};
// Object names of the eight preset labels, in the order the constructor creates them: begin then
// end for each preset in turn.
constexpr const char* PresetLabelNames[] = {"Label3", "Label9", "Label16", "Label17",
                                            "Label10", "Label11", "Label12", "Label13"};

// The teens take "th" whatever their last digit. For example 1 gives "1st", 12 gives "12th" and 22
// gives "22nd".
QString DayOrdinal(int n)
{
    const int tens = n % 100;
    const char* suffix = (tens >= 11 && tens <= 13) ? "th" : n % 10 == 1 ? "st" : n % 10 == 2 ? "nd" : n % 10 == 3 ? "rd" : "th";
    return QString::number(n) + QLatin1String(suffix);
}

QString UserDefinedPath()
{
    return qv::services().workFolder.path(QStringLiteral("Data\\User Defined_3.TXT"));
}

} // namespace

TNewCityForm::TNewCityForm(TForm1* Form) : QWidget(Form, Qt::Dialog | Qt::WindowStaysOnTopHint), form_(Form)
{
    setObjectName(QStringLiteral("NewCityForm"));
    setWindowTitle(QStringLiteral("Add New Location"));
    setFixedSize(580, 340);
    auto caption = [this](const QString& text, const QRect& geometry) {
        auto* label = new QLabel(text, this);
        label->setGeometry(geometry);
        return label;
    };
    auto edit = [this](const char* name, const QRect& geometry) {
        auto* e = new QLineEdit(this);
        e->setObjectName(QString::fromLatin1(name));
        e->setGeometry(geometry);
        return e;
    };
    auto combo = [this](const char* name, const QRect& geometry, const QStringList& items) {
        auto* c = new QComboBox(this);
        c->setObjectName(QString::fromLatin1(name));
        c->setGeometry(geometry);
        c->addItems(items);
        return c;
    };
    caption(QStringLiteral("City"), QRect(8, 10, 70, 16));
    NewCityEdit = edit("NewCityEdit", QRect(80, 8, 160, 22));
    NewCityEdit->setMaxLength(15);
    caption(QStringLiteral("Country"), QRect(256, 10, 60, 16));
    NewCountryEdit = edit("NewCountryEdit", QRect(320, 8, 160, 22));
    NewCountryEdit->setMaxLength(15);
    caption(QStringLiteral("Latitude"), QRect(8, 40, 70, 16));
    LatitudeEdit = edit("LatitudeEdit", QRect(80, 38, 100, 22));
    // The degree and minute edits sit over the decimal edit. They are created after it, so they
    // stack above it when CheckBox1Click shows them.
    LatDegEdit = edit("LatDegEdit", QRect(80, 38, 48, 22));
    LatMinEdit = edit("LatMinEdit", QRect(132, 38, 48, 22));
    BearingNSCombo = combo("BearingNSCombo", QRect(186, 38, 54, 22), {QStringLiteral("N"), QStringLiteral("S")});
    caption(QStringLiteral("Longitude"), QRect(8, 68, 70, 16));
    LongitudeEdit = edit("LongitudeEdit", QRect(80, 66, 100, 22));
    LonDegEdit = edit("LonDegEdit", QRect(80, 66, 48, 22));
    LonMinEdit = edit("LonMinEdit", QRect(132, 66, 48, 22));
    BearingWECombo = combo("BearingWECombo", QRect(186, 66, 54, 22), {QStringLiteral("W"), QStringLiteral("E")});
    for (QLineEdit* e : {LatDegEdit, LatMinEdit, LonDegEdit, LonMinEdit})
        e->hide();
    // The minutes start at "00", so a degrees-only entry converts without the user typing minutes.
    LatMinEdit->setText(QStringLiteral("00"));
    LonMinEdit->setText(QStringLiteral("00"));
    CheckBox1 = new QCheckBox(QStringLiteral("D\u00B0M'"), this);
    CheckBox1->setObjectName(QStringLiteral("CheckBox1"));
    CheckBox1->setGeometry(256, 52, 80, 20);
    caption(QStringLiteral("Time Zone"), QRect(8, 98, 70, 16));
    NewTimeZoneCombo = combo("NewTimeZoneCombo", QRect(80, 96, 490, 22), {});

    auto* group = new QGroupBox(QStringLiteral("Daylight Saving"), this);
    group->setGeometry(8, 124, 564, 48);
    auto radio = [group](const char* name, const char* text, int left, int width) {
        auto* r = new QRadioButton(QString::fromLatin1(text), group);
        r->setObjectName(QString::fromLatin1(name));
        r->setGeometry(left, 20, width, 22);
        return r;
    };
    DSTNoRadio = radio("DSTNoRadio", "No Daylight Saving Time", 8, 180);
    DSTRuleRadio = radio("DSTRuleRadio", "Daylight Saving As Per Rule", 192, 190);
    DSTPermanentRadio = radio("DSTPermanentRadio", "DST Permanent All Year Round", 386, 176);
    DSTNoRadio->setChecked(true);

    // Item layout the presets, ShowRecord and NewCityRecord rely on. Days: 0 "Last", then 1 to 31
    // for "1st" to "31st". Weekdays: QLocale numbers days from Monday, so item 6 is Sunday and
    // item 7 is "N/A". Months: 0 to 11, then 12 "N/A".
    QStringList days{QStringLiteral("Last")};
    for (int d = 1; d <= 31; ++d)
        days.append(DayOrdinal(d));
    const QLocale locale;
    QStringList weekdays;
    for (int d = 1; d <= 7; ++d)
        weekdays.append(locale.dayName(d, QLocale::LongFormat));
    weekdays.append(QStringLiteral("N/A"));
    QStringList months;
    for (int m = 1; m <= 12; ++m)
        months.append(locale.monthName(m, QLocale::LongFormat));
    months.append(QStringLiteral("N/A"));
    caption(QStringLiteral("Daylight Saving Begins"), QRect(8, 182, 150, 16));
    DSTStartDayCombo = combo("DSTStartDayCombo", QRect(160, 180, 64, 22), days);
    DSTStartWeekDayCombo = combo("DSTStartWeekDayCombo", QRect(228, 180, 120, 22), weekdays);
    DSTStartMonthCombo = combo("DSTStartMonthCombo", QRect(352, 180, 120, 22), months);
    caption(QStringLiteral("Daylight Saving Ends"), QRect(8, 210, 150, 16));
    DSTEndDayCombo = combo("DSTEndDayCombo", QRect(160, 208, 64, 22), days);
    DSTEndWeekDayCombo = combo("DSTEndWeekDayCombo", QRect(228, 208, 120, 22), weekdays);
    DSTEndMonthCombo = combo("DSTEndMonthCombo", QRect(352, 208, 120, 22), months);
    // No item is chosen at first, so Entry reports -1 for each list and NewCityProblem refuses a
    // rule left unset.
    for (QComboBox* c : {DSTStartDayCombo, DSTStartWeekDayCombo, DSTStartMonthCombo, DSTEndDayCombo, DSTEndWeekDayCombo,
                         DSTEndMonthCombo})
        c->setCurrentIndex(-1);
    auto timeEdit = [this](const char* name, int top) {
        auto* t = new QTimeEdit(this);
        t->setObjectName(QString::fromLatin1(name));
        t->setDisplayFormat(QStringLiteral("HH:mm"));
        t->setGeometry(478, top, 80, 22);
        return t;
    };
    DSTStartTimeCombo = timeEdit("DSTStartTimeCombo", 180);
    DSTEndTimeCombo = timeEdit("DSTEndTimeCombo", 208);

    // Each pair of labels i shows preset i/2, with the begin label on the left and the end label
    // on the right. For example i = 5 is the US/CAN end label at x 292, y 272. Either label of a
    // pair applies the whole preset.
    for (int i = 0; i < 8; ++i) {
        const DstPreset& preset = Presets[i / 2];
        auto* label = caption(QString::fromLatin1(i % 2 == 0 ? preset.begins : preset.ends),
                              QRect(8 + 284 * (i % 2), 238 + 17 * (i / 2), 280, 16));
        label->setObjectName(QString::fromLatin1(PresetLabelNames[i]));
        label->setAutoFillBackground(true);
        QPalette palette = label->palette();
        palette.setColor(QPalette::Window, QColor(255, 255, 192));
        label->setPalette(palette);
        PresetLabels[std::size_t(i)] = label;
        qv::OnMousePress(label, [this, i](Qt::MouseButton) { PresetClick(i / 2); });
    }
    auto* hint = caption(QStringLiteral("Click the coloured boxes to pre-fill DST rule boxes."), QRect(8, 310, 330, 16));
    hint->setToolTip(QStringLiteral("Click the Save button when all fields completed!"));
    Button1 = new QPushButton(QStringLiteral("Cancel"), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button1->setGeometry(390, 306, 86, 27);
    Button2 = new QPushButton(QStringLiteral("Save"), this);
    Button2->setObjectName(QStringLiteral("Button2"));
    Button2->setGeometry(484, 306, 86, 27);
    Button2->setToolTip(QStringLiteral("Click the Save button when all fields completed!"));

    connect(DSTNoRadio, &QRadioButton::clicked, this, [this] { DSTNoRadioClick(); });
    connect(DSTRuleRadio, &QRadioButton::clicked, this, [this] { DSTRuleRadioClick(); });
    connect(DSTPermanentRadio, &QRadioButton::clicked, this, [this] { DSTPermanentRadioClick(); });
    connect(CheckBox1, &QCheckBox::clicked, this, [this] { CheckBox1Click(); });
    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    connect(Button2, &QPushButton::clicked, this, [this] { Button2Click(); });

    const QString zones = qv::services().workFolder.path(QStringLiteral("Data\\TimeZones.TXT"));
    qv::FileError(zones);
    NewTimeZoneCombo->addItems(qv::readTextLines(zones));
    // Matches the initially checked DSTNoRadio: the rule widgets start disabled.
    enableRule(false);
}

// Besides enabling the eight rule widgets, gives the preset labels a pointing-hand cursor only
// while a rule can be chosen, since PresetClick does nothing otherwise.
void TNewCityForm::enableRule(bool Enabled)
{
    for (QWidget* w : std::initializer_list<QWidget*>{DSTStartDayCombo, DSTStartWeekDayCombo, DSTStartMonthCombo,
                                                      DSTStartTimeCombo, DSTEndDayCombo, DSTEndWeekDayCombo,
                                                      DSTEndMonthCombo, DSTEndTimeCombo})
        w->setEnabled(Enabled);
    for (QLabel* label : PresetLabels)
        label->setCursor(Enabled ? Qt::PointingHandCursor : Qt::ArrowCursor);
}

void TNewCityForm::DSTNoRadioClick()
{
    enableRule(false);
}

void TNewCityForm::DSTRuleRadioClick()
{
    enableRule(true);
}

// Spans the whole year: from the 1st of January, weekday "N/A", at 00:00, to the 31st of December,
// weekday "N/A", at 23:59. It leaves the rule widgets in whatever enabled state they had.
void TNewCityForm::DSTPermanentRadioClick()
{
    DSTStartDayCombo->setCurrentIndex(1);
    DSTStartWeekDayCombo->setCurrentIndex(7);
    DSTStartMonthCombo->setCurrentIndex(0);
    DSTStartTimeCombo->setTime(QTime(0, 0));
    DSTEndDayCombo->setCurrentIndex(31);
    DSTEndWeekDayCombo->setCurrentIndex(7);
    DSTEndMonthCombo->setCurrentIndex(11);
    DSTEndTimeCombo->setTime(QTime(23, 59));
}

void TNewCityForm::CheckBox1Click()
{
    const bool dms = CheckBox1->isChecked();
    for (QLineEdit* e : {LatDegEdit, LatMinEdit, LonDegEdit, LonMinEdit})
        e->setVisible(dms);
}

// Out-of-range presets are ignored. Weekday item 6 is Sunday for every preset.
void TNewCityForm::PresetClick(int Preset)
{
    if (!DSTRuleRadio->isChecked() || Preset < 0 || Preset > 3)
        return;
    const DstPreset& p = Presets[Preset];
    DSTStartDayCombo->setCurrentIndex(p.startDay);
    DSTStartWeekDayCombo->setCurrentIndex(6);
    DSTStartMonthCombo->setCurrentIndex(p.startMonth);
    DSTStartTimeCombo->setTime(QTime(p.startHour, 0));
    DSTEndDayCombo->setCurrentIndex(p.endDay);
    DSTEndWeekDayCombo->setCurrentIndex(6);
    DSTEndMonthCombo->setCurrentIndex(p.endMonth);
    DSTEndTimeCombo->setTime(QTime(p.endHour, 0));
}

// Combo values are item indexes, so -1 means nothing is chosen. The times are split into hours and
// minutes for NewCityRecord.
qv::NewCityEntry TNewCityForm::Entry() const
{
    qv::NewCityEntry e;
    e.City = NewCityEdit->text();
    e.Country = NewCountryEdit->text();
    e.Latitude = LatitudeEdit->text();
    e.Longitude = LongitudeEdit->text();
    e.DegreesMinutes = CheckBox1->isChecked();
    e.LatitudeDegrees = LatDegEdit->text();
    e.LatitudeMinutes = LatMinEdit->text();
    e.LongitudeDegrees = LonDegEdit->text();
    e.LongitudeMinutes = LonMinEdit->text();
    e.NorthSouth = BearingNSCombo->currentIndex();
    e.WestEast = BearingWECombo->currentIndex();
    e.TimeZoneItem = NewTimeZoneCombo->currentIndex();
    e.Dst = DSTRuleRadio->isChecked()        ? qv::NewCityDst::Rule
            : DSTPermanentRadio->isChecked() ? qv::NewCityDst::Permanent
                                             : qv::NewCityDst::None;
    e.StartDay = DSTStartDayCombo->currentIndex();
    e.StartWeekday = DSTStartWeekDayCombo->currentIndex();
    e.StartMonth = DSTStartMonthCombo->currentIndex();
    e.EndDay = DSTEndDayCombo->currentIndex();
    e.EndWeekday = DSTEndWeekDayCombo->currentIndex();
    e.EndMonth = DSTEndMonthCombo->currentIndex();
    e.StartHour = DSTStartTimeCombo->time().hour();
    e.StartMinute = DSTStartTimeCombo->time().minute();
    e.EndHour = DSTEndTimeCombo->time().hour();
    e.EndMinute = DSTEndTimeCombo->time().minute();
    return e;
}

// Reads a record laid out as NewCityRecord writes it. Fields 0-1 are the names, 2-5 the
// coordinates and hemispheres, 6 the zone, 7 "Yes" or "No", 8-11 the start day, weekday, month and
// time, and 12-15 the same for the end. A permanent record also reads "Yes", so it reopens under
// the rule radio.
void TNewCityForm::ShowRecord(const QStringList& City)
{
    NewCityEdit->setText(City.value(0));
    NewCountryEdit->setText(City.value(1));
    LatitudeEdit->setText(City.value(2));
    BearingNSCombo->setCurrentIndex(City.value(3) == QLatin1String("N") ? 0 : 1);
    LongitudeEdit->setText(City.value(4));
    BearingWECombo->setCurrentIndex(City.value(5) == QLatin1String("W") ? 0 : 1);
    NewTimeZoneCombo->setCurrentIndex(qv::RecordListItem(City.value(6), 1, NewTimeZoneCombo->count()));
    const bool rule = City.value(7) == QLatin1String("Yes");
    (rule ? DSTRuleRadio : DSTNoRadio)->setChecked(true);
    enableRule(rule);
    const QList<QComboBox*> lists{DSTStartDayCombo, DSTStartWeekDayCombo, DSTStartMonthCombo,
                                  DSTEndDayCombo,   DSTEndWeekDayCombo,   DSTEndMonthCombo};
    // i % 3 == 2 picks the two month lists. The base of 1 passed for them, and for the zone,
    // matches the one that NewCityRecord adds to those item indexes when writing.
    const int fields[] = {8, 9, 10, 12, 13, 14};
    for (int i = 0; i < 6; ++i)
        lists[i]->setCurrentIndex(rule ? qv::RecordListItem(City.value(fields[i]), i % 3 == 2 ? 1 : 0, lists[i]->count())
                                       : -1);
    // Times are stored as "HH:mm", so "02:30" gives 2 h 30 min. Without a rule both times show
    // 00:00.
    auto time = [rule](const QString& hhmm) {
        return rule ? QTime(hhmm.left(2).toInt(), hhmm.mid(3, 2).toInt()) : QTime(0, 0);
    };
    DSTStartTimeCombo->setTime(time(City.value(11)));
    DSTEndTimeCombo->setTime(time(City.value(15)));
}

void TNewCityForm::Button1Click()
{
    hide();
}

void TNewCityForm::Button2Click()
{
    qv::MessageBoxes& messages = *qv::services().messages;
    qv::NewCityEntry entry = Entry();
    // The converted decimal values are written back into the edits, so the user sees what is
    // checked and saved.
    if (entry.DegreesMinutes) {
        qv::ApplyDegreesMinutes(entry);
        LatitudeEdit->setText(entry.Latitude);
        LongitudeEdit->setText(entry.Longitude);
    }
    if (const QString problem = qv::NewCityProblem(entry); !problem.isEmpty()) {
        messages.error(problem);
        return;
    }
    // Only a location without a daylight-saving choice needs the extra confirmation, and anything
    // but Yes leaves the dialog open.
    if (entry.Dst == qv::NewCityDst::None &&
        messages.show({QStringLiteral("You have not selected a Daylight Saving Time Rule!\rAll times for this location "
                                      "will ignore Daylight Savings.\rAre you sure that this is correct?"),
                       qv::MessageKind::Confirmation, qv::mbYes | qv::mbNo,
                       QStringLiteral("Windows Time Zone Difference"), {}}) != qv::mrYes)
        return;
    QStringList record = qv::NewCityRecord(entry);

    const QString path = UserDefinedPath();
    qv::FileError(path);
    // The whole user-defined file is read, changed in memory, and written back.
    qv::SeparatedRecords file = qv::ReadSeparatedRecords(qv::readTextLines(path), NewTimeZoneCombo->count(),
                                                             qv::DefaultZoneIndex(form_->TimeZoneNames));
    qv::LogSkippedLocationRecords(path, file.Problems);
    const bool amend = form_->NewCityEditMode;
    if (amend) {
        // NewCityRecord leaves field 16 empty, so an amended record takes that field from the
        // current city instead of losing it.
        record[16] = qv::State().Locations.CurrentCity.value(16);
        qv::AmendUserDefinedLocation(file.Records, record);
    } else {
        qv::AddUserDefinedLocation(file.Records, record);
    }
    qv::FileError(path);
    QString error;
    // On a failed write the dialog stays open with its entries, so Save can be tried again.
    if (!qv::WriteUserFileLines(path, qv::SeparatedRecordLines(file, false, true), &error)) {
        messages.error(QStringLiteral("Unable to write to ") + path + QStringLiteral("\r") + error);
        return;
    }
    // Finds the last record matching the saved city and country, which becomes the City list item
    // when the location is stored as a favourite. It stays 0 when nothing matches.
    int position = 0;
    for (int k = 0; k < int(file.Records.size()); ++k)
        if (file.Records[std::size_t(k)][0] == record[0] && file.Records[std::size_t(k)][1] == record[1])
            position = k;

    for (QLineEdit* e : {NewCityEdit, NewCountryEdit, LatitudeEdit, LongitudeEdit})
        e->clear();
    hide();
    // The city list controls are rebuilt before refreshing. If the user-defined list is showing,
    // reloading it picks up the new record; otherwise the current city is reloaded.
    form_->createCityListControls();
    if (form_->ContinentCombo->currentIndex() == qv::ListUserDefined) {
        form_->ContinentComboChange(form_);  // the list shows the new records
    } else {
        form_->LoadChosenCityRecord();
        form_->CityComboChange(form_);
    }

    if (amend) {
        messages.warning(QStringLiteral("Location amended in your User-Defined locations!"));
        return;
    }
    // Storing as a favourite needs the user-defined list to be showing, with the saved record
    // chosen and loaded before StoreButtonClick.
    if (messages.confirm(QStringLiteral("Do you wish to add this location to your favourites?")) == qv::mrYes) {
        if (form_->ContinentCombo->currentIndex() != qv::ListUserDefined)
            form_->ContinentCombo->setCurrentIndex(qv::ListUserDefined);  // runs ContinentComboChange
        else
            form_->ContinentComboChange(form_);
        form_->CityCombo->setCurrentIndex(position);
        form_->LoadChosenCityRecord();
        form_->CityComboChange(form_);
        form_->StoreButtonClick(form_);
    } else {
        messages.warning(QStringLiteral("New location added to your User Defined list!\rSelect User Defined Location as "
                                        "your Continent to access it.\rYour new city will then appear in the Location "
                                        "list for you to use."));
    }
}

// Only the four text fields are cleared. The rule lists, radios and degree and minute edits keep
// what the last use left.
void TForm1::NewButtonClick(QObject* /*Sender*/)
{
    if (NewCityForm == nullptr)
        NewCityForm = new TNewCityForm(this);
    NewCityEditMode = false;
    TNewCityForm& d = *NewCityForm;
    d.setWindowTitle(QStringLiteral("Add A New User Defined Location"));
    for (QLineEdit* e : {d.NewCityEdit, d.NewCountryEdit, d.LatitudeEdit, d.LongitudeEdit})
        e->clear();
    d.NewTimeZoneCombo->setCurrentIndex(15);
    d.BearingNSCombo->setCurrentIndex(0);
    d.BearingWECombo->setCurrentIndex(0);
    d.NewCityEdit->setReadOnly(false);
    d.CheckBox1->setChecked(qv::State().Options.ShowDegreesMinutes);
    // setChecked does not emit clicked, so the handler is called directly to show or hide the
    // degree and minute edits.
    d.CheckBox1Click();
    d.show();
    d.raise();
}

// Editing is refused unless the user-defined list is chosen, and refused for a city whose name
// plus country equals any favourite slot from 1 to SlotCount.
void TForm1::EditButtonClick(QObject* /*Sender*/)
{
    if (NewCityForm == nullptr)
        NewCityForm = new TNewCityForm(this);
    qv::MessageBoxes& messages = *qv::services().messages;
    createCityListControls();
    if (ContinentCombo->currentIndex() != qv::ListUserDefined) {
        messages.warning(QStringLiteral("You can only edit your user defined locations! Please choose another city."));
        return;
    }
    const qv::AppState& state = qv::State();
    const QStringList& city = state.Locations.CurrentCity;
    for (int k = 1; k <= qv::SlotCount; ++k)
        if (state.Locations.World.Slots[std::size_t(k)].SlotNameCountry == city.value(0) + city.value(1)) {
            messages.warning(QStringLiteral("You cannot edit a location which resides in your 8 favoured locations!"));
            return;
        }
    NewCityEditMode = true;
    TNewCityForm& d = *NewCityForm;
    d.setWindowTitle(QStringLiteral("Edit User Defined Location"));
    // The city name can't be changed while amending.
    d.NewCityEdit->setReadOnly(true);
    d.ShowRecord(city);
    d.show();
    d.raise();
}
