/*
 * Keeps a settings file as a list of classified lines, so an edit replaces or adds single lines
 * and carries the rest along as text. load() parses a path into a shared cache, value() searches
 * those lines, and write() edits a copy that is saved at once or, inside a batch, parked in the
 * cache until the outermost EndBatch. Cache and batch depth belong to the process, not to one
 * IniFile object, and have no lock, so calls must not overlap between threads.
 */
#include "core/IniFile.h"

#include "core/SafeFile.h"

#include <QFile>
#include <QHash>

#include <memory>
#include <sys/stat.h>

namespace {

// One line of the file with what it is: a "[section]" line, a "key=value"
// line, or anything else (comments, blank lines, text without "=").
struct Line {
    enum Kind { Other, Section, Key };
    QString text;
    Kind kind = Other;
    QString name;   // the section or the key, trimmed
    int eq = -1;    // where the value of a key line starts, less one
    bool blank = false;
};

// The position in eq counts in the untrimmed text, because value() cuts the value out of that
// text: "  Key = 5" gives the name "Key" and eq 6.
Line parseLine(const QString& text)
{
    Line l;
    l.text = text;
    const QString t = text.trimmed();
    l.blank = t.isEmpty();
    if (t.startsWith(QLatin1Char('['))) {
        const qsizetype close = t.indexOf(QLatin1Char(']'));
        if (close >= 0) {
            l.kind = Line::Section;
            l.name = t.mid(1, close - 1).trimmed();
        }
        // A line that opens with "[" but has no "]" stays Other, even when it contains "=".
        return l;
    }
    if (l.blank || t.startsWith(QLatin1Char(';')))
        return l;
    // The first "=" divides the line, so further ones belong to the value: "a=b=c" has the key "a"
    // and the value "b=c".
    const qsizetype eq = text.indexOf(QLatin1Char('='));
    if (eq < 0)
        return l;
    l.kind = Line::Key;
    l.eq = static_cast<int>(eq);
    l.name = text.left(eq).trimmed();
    return l;
}

using Lines = std::vector<Line>;

bool same(const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) == 0; }

// What a file looked like when it was parsed.
struct Signature {
    bool exists = false;
    dev_t dev = 0;
    ino_t ino = 0;
    off_t size = 0;
    timespec mtime{};
    timespec ctime{};

    bool operator==(const Signature& o) const
    {
        if (exists != o.exists)
            return false;
        // Two missing files are equal whatever the other fields hold, so the empty result for a
        // missing file is cached too.
        return !exists || (dev == o.dev && ino == o.ino && size == o.size && mtime.tv_sec == o.mtime.tv_sec &&
                           mtime.tv_nsec == o.mtime.tv_nsec && ctime.tv_sec == o.ctime.tv_sec &&
                           ctime.tv_nsec == o.ctime.tv_nsec);
    }
};

Signature signatureOf(const QString& path)
{
    Signature s;
    struct stat st {};
    if (::stat(QFile::encodeName(path).constData(), &st) != 0 || !S_ISREG(st.st_mode))
        return s;
    s.exists = true;
    s.dev = st.st_dev;
    s.ino = st.st_ino;
    s.size = st.st_size;
    s.mtime = st.st_mtim;
    s.ctime = st.st_ctim;
    return s;
}

struct Cached {
    Signature signature;
    std::shared_ptr<const Lines> lines;
    bool pending = false;  // changed within a batch, not saved yet
};

// The key is the path text as given; two spellings of one file get separate entries.
QHash<QString, Cached>& cache()
{
    static QHash<QString, Cached> c;
    return c;
}

int& batchDepth()
{
    static int depth = 0;
    return depth;
}

// The parsed lines of the file, parsed again only when it changed on disk.
std::shared_ptr<const Lines> load(const QString& path)
{
    Cached& c = cache()[path];
    // Unsaved batch lines win over the disk, otherwise a read within the batch would lose them.
    if (c.pending)
        return c.lines;
    // Taken before the read: if the file changes in between, the stored signature is the older one
    // and the next call parses again.
    const Signature now = signatureOf(path);
    if (c.lines && c.signature == now)
        return c.lines;
    auto lines = std::make_shared<Lines>();
    QByteArray data;
    // Anything but a regular file (a FIFO, a device) reads as missing.
    if (now.exists && SafeFile::ReadAll(path, data) == 0) {
        const QStringList texts = IniFile::SplitLines(data);
        lines->reserve(static_cast<size_t>(texts.size()));
        for (const QString& t : texts)
            lines->push_back(parseLine(t));
    }
    c.signature = now;
    c.lines = std::move(lines);
    return c.lines;
}

// Each line gets its own line end, the last one too; SplitLines drops the empty piece this leaves.
// The cache entry changes only after the write succeeded.
bool save(const QString& path, const Lines& lines)
{
    QString text;
    for (const Line& l : lines) {
        text += l.text;
        text += QLatin1Char('\n');
    }
    if (SafeFile::Write(path, text.toUtf8()) != 0)
        return false;
    Cached& c = cache()[path];
    c.signature = signatureOf(path);
    c.lines = std::make_shared<const Lines>(lines);
    c.pending = false;
    return true;
}

}  // namespace

QStringList IniFile::SplitLines(const QByteArray& bytes)
{
    QByteArray data = bytes;
    if (data.startsWith("\xEF\xBB\xBF"))
        data.remove(0, 3);
    QString text = QString::fromUtf8(data);
    // CR LF has to go first, or the next replacement would turn it into two line ends.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    QStringList lines = text.split(QLatin1Char('\n'));
    // "a\n" splits into "a" and an empty text and counts as one line; "a\n\n" keeps one blank
    // line. Empty input gives no lines.
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

std::optional<QString> IniFile::value(const QString& section, const QString& key) const
{
    const std::shared_ptr<const Lines> lines = load(path_);
    bool inSection = false;
    for (const Line& line : *lines) {
        if (line.kind == Line::Section) {
            if (inSection)
                break;  // only the first section of that name counts
            inSection = same(line.name, section);
            continue;
        }
        if (!inSection || line.kind != Line::Key || !same(line.name, key))
            continue;
        QString v = line.text.mid(line.eq + 1).trimmed();
        // The length test keeps a single quote character from counting as both the opening and the
        // closing one. A value of two quotes gives an empty text, not nullopt.
        if (v.size() >= 2 && v.startsWith(QLatin1Char('"')) && v.endsWith(QLatin1Char('"')))
            v = v.mid(1, v.size() - 2);
        return v.left(MaxValueLength);
    }
    return std::nullopt;
}

bool IniFile::write(const QString& section, const QString& key, const QString& value) const
{
    // A copy, since the cached lines are shared and must stay as they are if the save fails.
    Lines lines = *load(path_);
    int sectionStart = -1;  // index of the section's header line
    int lastInSection = -1; // last key or comment line of the section
    bool done = false;
    bool inSection = false;
    for (int i = 0; i < static_cast<int>(lines.size()) && !done; ++i) {
        const Line& line = lines[static_cast<size_t>(i)];
        if (line.kind == Line::Section) {
            if (inSection)
                break;  // end of the first matching section
            inSection = same(line.name, section);
            if (inSection) {
                sectionStart = i;
                lastInSection = i;
            }
            continue;
        }
        if (!inSection)
            continue;
        // Blank lines do not move the insertion point, so a new key lands before the gap that
        // precedes the next section: header at 0, key at 1, blank at 2 puts it at 2.
        if (!line.blank)
            lastInSection = i;
        if (line.kind == Line::Key && same(line.name, key)) {
            // The key keeps the spelling found in the file, while spaces around it and around "="
            // are lost.
            lines[static_cast<size_t>(i)] = parseLine(line.name + QLatin1Char('=') + value);
            done = true;
        }
    }
    if (!done) {
        const Line newLine = parseLine(key + QLatin1Char('=') + value);
        if (sectionStart < 0) {
            lines.push_back(parseLine(QLatin1Char('[') + section + QLatin1Char(']')));
            lines.push_back(newLine);
        } else {
            lines.insert(lines.begin() + lastInSection + 1, newLine);
        }
    }
    // True here means only that the lines are parked; the result of saving comes from EndBatch.
    if (batchDepth() > 0) {
        Cached& c = cache()[path_];
        c.lines = std::make_shared<const Lines>(std::move(lines));
        c.pending = true;
        return true;
    }
    return save(path_, lines);
}

void IniFile::BeginBatch() { ++batchDepth(); }

std::vector<std::pair<QString, bool>> IniFile::EndBatch()
{
    std::vector<std::pair<QString, bool>> results;
    // A call without an open batch leaves the depth at 0. An inner call, say from 2 to 1, returns
    // an empty list and saves nothing.
    if (batchDepth() == 0 || --batchDepth() > 0)
        return results;
    // The paths are collected first because save() changes the cache, which must not happen while
    // iterating over it.
    QStringList pending;
    for (auto it = cache().cbegin(); it != cache().cend(); ++it) {
        if (it->pending)
            pending.append(it.key());
    }
    for (const QString& path : pending) {
        Cached& c = cache()[path];
        const std::shared_ptr<const Lines> lines = c.lines;
        const bool ok = save(path, *lines);
        if (!ok) {
            // The file keeps its old content; the next read shows it.
            Cached& failed = cache()[path];
            failed.pending = false;
            // Without lines, load() has to parse the file again even if its signature is
            // unchanged.
            failed.lines.reset();
        }
        results.emplace_back(path, ok);
    }
    return results;
}
