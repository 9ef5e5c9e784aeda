/*
 * Checks the texts a download progress panel shows, built from bytes received, bytes expected,
 * elapsed milliseconds and a peak rate that the caller keeps between calls. DownloadProgressTexts
 * fills four labelled strings and may raise the peak it is given by reference. DurationText and
 * SplitDuration turn seconds into hour, minute and second wording. The summary functions give the
 * closing rate and size lines.
 */
#include <gtest/gtest.h>

#include "online/download_texts.h"

using namespace qv;

TEST(DownloadTexts, ProgressOfAKnownTotal)
{
    int peak = 0;
    // 1536 bytes show as 1 KB and the 8704 left as 8 KB, in whole kilobytes. The rate is 1 KB over
    // 2 s, which is 0.50. The total time is 10 KB at 0.5, which is 20 s, and the time left is 20 -
    // 2 = 18 s.
    const DownloadPanelTexts t = DownloadProgressTexts(1536, 10240, 2000, peak);
    EXPECT_EQ(t.Button1, "Downloaded: 1 KB / Left: 8 KB");
    EXPECT_EQ(t.Button14, "Total: 10 KB");
    EXPECT_EQ(t.Button5, "00:00:02 - 0.50 kbps");
    EXPECT_EQ(t.Button9, "Total Time: 20 seconds, Time Left: 18 seconds");
    EXPECT_EQ(peak, 0);  // 0.5 rounds to the even 0
}

TEST(DownloadTexts, RateAndTimeLeftUseWholeElapsedSeconds)
{
    int peak = 3;
    // 2 min 5.9 s: 125 whole seconds; 2500 KB of 10000 KB: 20 KB/s, 500 s in all.
    const DownloadPanelTexts t = DownloadProgressTexts(2500 * 1024, 10000 * 1024, 125900, peak);
    // The elapsed 125900 ms is shown truncated to 00:02:05, and 375 s are left of 500.
    EXPECT_EQ(t.Button5, "00:02:05 - 20.00 kbps");
    EXPECT_EQ(t.Button9, "Total Time: 8 mins, 20 seconds, Time Left: 6 mins, 15 seconds");
    // The peak rises to the whole rate of 20.
    EXPECT_EQ(peak, 20);
    // The rate falls below what the time already spent allows: negative time left.
    const DownloadPanelTexts slow = DownloadProgressTexts(100 * 1024, 1000 * 1024, 200000, peak);
    EXPECT_EQ(slow.Button9, "Total Time: 33 mins, 20 seconds, Time Left: 30 mins, 0 seconds");
    EXPECT_EQ(peak, 20);  // never lowered
}

TEST(DownloadTexts, NoTotalFromTheServer)
{
    int peak = 0;
    // With a zero total, the left count shows 0 and the total time is 0. The time left is that 0
    // minus the 1 elapsed second, which gives -1.
    const DownloadPanelTexts t = DownloadProgressTexts(4096, 0, 1000, peak);
    EXPECT_EQ(t.Button1, "Downloaded: 4 KB / Left: 0 KB");
    EXPECT_EQ(t.Button14, "Total: 0 KB");
    EXPECT_EQ(t.Button9, "Total Time: 0 seconds, Time Left: -1 seconds");
    int none = 0;
    // Zero bytes in zero milliseconds still give a formatted rate of 0.00.
    EXPECT_EQ(DownloadProgressTexts(0, 0, 0, none).Button5, "00:00:00 - 0.00 kbps");
}

TEST(DownloadTexts, Durations)
{
    // Under a minute only seconds are written, and negative values as well. "mins" is plural even
    // for 1 within an hour. Once the value reaches a full day (86400 s), the text is empty.
    struct Case {
        qint64 seconds;
        const char* text;
    } cases[] = {
        {0, "T: 0 seconds"},
        {59, "T: 59 seconds"},
        {-7, "T: -7 seconds"},
        {60, "T: 1 min, 0 seconds"},
        {125, "T: 2 mins, 5 seconds"},
        {3599, "T: 59 mins, 59 seconds"},
        {3600, "T: 1 hours, 0 mins, 0 seconds"},
        {86399, "T: 23 hours, 59 mins, 59 seconds"},
        {86400, ""},
        {200000, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DurationText("T: ", c.seconds), c.text) << c.seconds;
    // 90061 = 86400 + 3600 + 60 + 1, which gives one day, one hour, one minute and one second.
    const DurationParts p = SplitDuration(90061);
    EXPECT_EQ(p.Days, 1);
    EXPECT_EQ(p.Hours, 1);
    EXPECT_EQ(p.Minutes, 1);
    EXPECT_EQ(p.Seconds, 1);
}

TEST(DownloadTexts, Summaries)
{
    // 10240 KB over 4 s gives an average of 2560. The peak is printed as passed.
    EXPECT_EQ(DownloadRateSummary(10240 * 1024, 4.0, 3000), "Average Rate: 2560 kbps, Peak Rate: 3000 kbps");
    // The 1000 extra bytes are dropped from the kilobyte count, and the seconds are rounded to two
    // places.
    EXPECT_EQ(DownloadSizeSummary(10240 * 1024 + 1000, 4.126), "Downloaded: 10240 KB in 4.13 Seconds.");
    // Zero seconds give an average of 0 rather than a division.
    EXPECT_EQ(DownloadRateSummary(5000, 0.0, 0), "Average Rate: 0 kbps, Peak Rate: 0 kbps");
}
