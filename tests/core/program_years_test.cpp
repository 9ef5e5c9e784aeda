// The program's years, 1753..2150: which months lie in them and how a run of
// months moves inwards at their ends.
#include <gtest/gtest.h>

#include "core/program_years.h"

using namespace qv;

TEST(ProgramYears, MonthsInsideAndOutside)
{
    const struct {
        int year, month;
        bool inside;
    } cases[] = {{1753, 1, true}, {2150, 12, true}, {1752, 12, false}, {2151, 1, false}, {2015, 0, false},
                 {2015, 13, false}, {2000, 6, true}};
    for (const auto& c : cases)
        EXPECT_EQ(MonthInProgramYears(c.year, c.month), c.inside) << c.month << "/" << c.year;
    EXPECT_EQ(MonthsAfter(2150, 12, 1), (YearAndMonth{2151, 1}));
    EXPECT_EQ(MonthsAfter(1753, 1, -1), (YearAndMonth{1752, 12}));
    EXPECT_EQ(MonthsAfter(2015, 3, -15), (YearAndMonth{2013, 12}));
}

TEST(ProgramYears, ARunOfMonthsMovesInwardsAsAWholeAtTheEnds)
{
    const struct {
        int year, month, offset, count;
        YearAndMonth first;
    } cases[] = {
        {2015, 6, 0, 3, {2015, 6}},  {2015, 1, -1, 3, {2014, 12}}, {2150, 12, 0, 3, {2150, 10}},
        {2150, 11, 0, 3, {2150, 10}}, {2150, 10, 0, 3, {2150, 10}}, {2150, 12, -1, 3, {2150, 10}},
        {1753, 1, -1, 3, {1753, 1}}, {1753, 2, -1, 3, {1753, 1}},   {1753, 3, -1, 3, {1753, 2}},
        {2151, 5, 0, 1, {2150, 12}}, {1700, 5, 0, 2, {1753, 1}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FirstMonthOfRun(c.year, c.month, c.offset, c.count), c.first)
            << c.month << "/" << c.year << " offset " << c.offset << " count " << c.count;
}
