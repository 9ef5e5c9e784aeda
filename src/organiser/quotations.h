#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QStringList>

#include <utility>
#include <vector>

class QRandomGenerator;

// The quotations file Data\QUOTES.DAT: records of 768 bytes with no header,
// each three fields of 256 bytes (text, author, category), a field being a
// length byte and 255 bytes of Windows-1252 characters. Bytes at the end of
// the file that do not fill a whole record are not a quotation, but are kept.
namespace qv {

inline constexpr int QuotationRecordSize = 768;
inline constexpr int QuotationFieldSize = 256;

struct QuotationRecord {
    QString Text;
    QString Author;
    QString Category;

    bool operator==(const QuotationRecord&) const = default;
};

// The three fields of a record's bytes. A field's length byte counts at
// most the 255 bytes that follow it; fields the bytes do not reach are
// empty. A field is read as UTF-8 where its bytes are valid UTF-8 and as
// Windows-1252 otherwise.
QuotationRecord decodeQuotationRecord(const QByteArray& bytes);

// A record's 768 bytes. Each field becomes one line (line breaks and tabs
// turn into blanks) in Windows-1252 when every character has a byte there,
// else in UTF-8, cut to the 255 bytes the field holds without splitting a
// character; the unused bytes are zero.
QByteArray encodeQuotationRecord(const QuotationRecord& record);

// The record as it reads back once stored.
QuotationRecord storedQuotation(const QuotationRecord& record);

// Where a quotation stands in the file: `size` bytes from `at`, its fields
// from `at + lead` on. A damaged one is not the 768 bytes of a record.
struct QuotationSpan {
    qint64 at = 0;
    qint64 size = QuotationRecordSize;
    qint64 lead = 0;
    bool damaged = false;
    // A record in its place whose bytes after a field's text are not zeros:
    // text past the field's length byte (a length byte cut short or 0), which
    // the quotation does not show and an edit of it does not keep.
    bool textPastLength = false;
};

// The quotations of a file's bytes by their shape, and where the bytes after
// the last one (no whole record) start.
struct QuotationLayout {
    std::vector<QuotationSpan> spans;
    qint64 tailAt = 0;
};
QuotationLayout quotationLayout(const QByteArray& bytes);

// The first field of a record's bytes with bytes past its length byte, as
// far as its length byte reaches and as far as its last byte that is not
// zero; Field -1 when every field ends at its length byte.
struct FieldPastLength {
    int Field = -1;  // 0 text, 1 author, 2 category
    QString Shown;
    QString Whole;
};
FieldPastLength quotationFieldPastLength(const QByteArray& record);

// Whether the 768 bytes from `at` are a record as this program writes it:
// each field's length byte followed by its text and zeros.
bool quotationInShape(const QByteArray& bytes, qint64 at);

// The file, kept open while the program runs, and the current quotation.
class QuotationsFile {
public:
    // Opens the file for reading and writing (reading only where writing is
    // not allowed); a missing file is created empty. The first quotation is
    // current. False when it cannot be opened at all.
    bool open(const QString& path);
    void close();
    bool isOpen() const { return file_.isOpen(); }

    // Quotations in the file now: its whole records, a damaged one counted
    // as one.
    int count() const;
    // The damaged quotations (by index) with their spans, in file order.
    std::vector<std::pair<int, QuotationSpan>> damaged() const;
    // The quotations with text past a field's length byte, in file order.
    std::vector<std::pair<int, QuotationSpan>> textPastLength() const;
    // The bytes after the last whole record: no quotation, kept at the end
    // of the file as they are.
    qint64 tailSize() const { return file_.isOpen() ? file_.size() - layout_.tailAt : 0; }
    // The bytes of a damaged quotation, or of those after the last whole
    // record, as the file holds them: the damage it keeps on purpose.
    QByteArray bytesOf(const QuotationSpan& span) const;
    QByteArray tailBytes() const;
    // Index of the current quotation (0 for the first).
    int position() const { return position_; }
    // Makes a record current; false, and nothing changes, outside the file.
    bool seek(int index);
    // The record at an index; false outside the file or on a read error.
    bool read(int index, QuotationRecord& record) const;

    // Changes of the file. Each rewrites the whole file through a temporary
    // file and a rename, so a failed write (a read-only file, a full disk)
    // leaves the file as it was and returns false with the reason in
    // *error. Only the bytes of the quotation changed change: a damaged one
    // elsewhere, and the bytes after the last whole record (a record cut
    // short), stay as they were read.
    // Overwrites record `index`.
    [[nodiscard]] bool update(int index, const QuotationRecord& record, QString* error = nullptr);
    // Appends a record, which becomes current.
    [[nodiscard]] bool append(const QuotationRecord& record, QString* error = nullptr);
    // Inserts a record before `index` (at the end for the count), which
    // becomes current.
    [[nodiscard]] bool insert(int index, const QuotationRecord& record, QString* error = nullptr);
    // Removes record `index`; the same index stays current, or the one
    // before it when it was the last.
    [[nodiscard]] bool remove(int index, QString* error = nullptr);

    // The first record from `from` on whose author (category) equals the
    // text exactly, or -1.
    int findByAuthor(const QString& text, int from) const;
    int findByCategory(const QString& text, int from) const;

private:
    int find(const QString& text, int from, QString QuotationRecord::*field) const;
    // The quotations whose span has `flag` set, with their indexes.
    std::vector<std::pair<int, QuotationSpan>> spansWhere(bool QuotationSpan::*flag) const;
    // The file's bytes, changed by `change`, written over the file.
    template <class Change>
    bool rewrite(Change change, QString* error);
    // Reads where each quotation stands; false on a read error.
    bool scan();

    mutable QFile file_;
    QuotationLayout layout_;
    int position_ = 0;
};

// Navigation kinds of the editor's image buttons.
enum class QuoteMove { First = 0, Last = 1, Next = 2, Previous = 3 };

// The index a move goes to, or -1 when nothing happens (an empty file,
// "next" on the last record, "previous" on the first).
int quoteMoveTarget(QuoteMove kind, int current, int count);

// A uniformly drawn index 0 .. count - 1, or -1 for an empty file.
int pickRandomQuote(int count, QRandomGenerator& generator);

// The position label: the quotation's number (from 1), "/" and the count.
QString quotePositionText(int index, int count);

// The Calendar tab's line: the quotation between two double quote marks.
QString quotedText(const QString& text);

} // namespace qv
