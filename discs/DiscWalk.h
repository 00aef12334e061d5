// What the overlay disc readers of the viewers share: the disc folder taken
// from its setting and the one error a walk ends with. The disc files
// themselves are read through core/DiscFile.h.
#pragma once

#include "core/DiscFile.h"

#include <QHash>
#include <QString>

#include <functional>

namespace Discs {

// The disc folder of a setting: "/" is added unless it already ends in "/"
// or "\".
QString DiscPathFrom(const QString& setting);

// The full path of a disc file below the disc folder, letter case and "\"
// ignored.
QString DiscFilePath(const QString& discPath, const QString& name);

// Where a walk finds the disc's files: below the disc folder, each name
// found without regard to letter case.
class DiscSource {
public:
    explicit DiscSource(const QString& discPath) : discPath_(discPath) {}
    virtual ~DiscSource() = default;

    // The folder as the messages name it.
    const QString& discPath() const { return discPath_; }
    virtual bool exists(const QString& name) const;
    virtual bool open(const QString& name, General::DiscFile* f) const;

private:
    QString discPath_;
};

// A disc image in memory: names compare without regard to letter case, and
// "\" as "/".
class MemoryDisc : public DiscSource {
public:
    explicit MemoryDisc(const QString& discPath) : DiscSource(discPath) {}
    void add(const QString& name, const QByteArray& bytes);
    bool exists(const QString& name) const override;
    bool open(const QString& name, General::DiscFile* f) const override;

private:
    static QString key(const QString& name);
    QHash<QString, QByteArray> files_;
};

// How a walk of a disc ended.
struct DiscError {
    enum Kind {
        None,        // the walk went through
        StepFailed,  // a step met a bad record: message holds the step's text
        DiscFailed,  // a file missing or unreadable, a count or offset that
                     // cannot be read: the command reports it in its own words
        Stopped,     // the caller asked the walk to stop (its window closes)
    };
    Kind kind = None;
    QString step;     // the step that ended the walk ("ReadTown", ...)
    QString message;  // the step's message (StepFailed only)

    bool ok() const { return kind == None; }
};

// Called where a walk lets the event loop run; false asks the walk to stop.
using Pump = std::function<bool()>;

}  // namespace Discs
