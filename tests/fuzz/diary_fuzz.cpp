// The diary files: DIARY.TXT (ten years, day-major), DIARY_2010.TXT and the
// one-year files, and the tool bar's copy of the decade.
#include "fuzz_support.h"

#include "organiser/diary_store.h"

using namespace qv;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString path = fuzz::inputFile(QStringLiteral("DIARY.TXT"), data, size);
    static DiaryStore store;  // large: made once
    ReadDiaryDecade(path, store.DiaryDecade);
    fuzz::require(store.DiaryDecade.size() == DiaryDecadeBlocks);
    fuzz::require(ReadDiaryYearFile(path, store.Diary2010));
    fuzz::require(ReadDiaryYearFile(path, store.DiarySelectedYear));
    store.BuffersYear = 2015;
    SeedDiaryToolBarBuffer(store.DiaryDecade, store.ToolBarBuffer);
    for (int year : {1999, 2000, 2009, 2010, 2014, 2015, 2016, 2017})
        for (int day : {0, 1, 60, 366, 367})
            fuzz::require(store.text(year, day).size() <= DiaryTextLimit);
    return 0;
}
