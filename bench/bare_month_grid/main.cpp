// The bare Qt reference of the idle soak (tools/soak_idle.sh -x): a window
// with a month grid of 42 labels and its title, nothing else, so the
// program's idle figures can be put beside what Qt itself needs on the same
// machine in the same run.
#include <QApplication>
#include <QDate>
#include <QGridLayout>
#include <QLabel>
#include <QWidget>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("QV2015"));
    auto* layout = new QGridLayout(&window);
    const QDate first = QDate::currentDate().addDays(1 - QDate::currentDate().day());
    layout->addWidget(new QLabel(first.toString(QStringLiteral("MMMM yyyy")), &window), 0, 0, 1, 7);
    const QDate start = first.addDays(1 - first.dayOfWeek());
    for (int i = 0; i < 42; ++i) {
        const QDate day = start.addDays(i);
        auto* cell = new QLabel(QString::number(day.day()), &window);
        cell->setAlignment(Qt::AlignCenter);
        if (day.month() != first.month())
            cell->setStyleSheet(QStringLiteral("color: grey"));
        layout->addWidget(cell, 1 + i / 7, i % 7);
    }
    window.resize(576, 454);
    window.show();
    return QApplication::exec();
}
