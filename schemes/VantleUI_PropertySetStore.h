#pragma once

#include "VantleUI_StoreEntry.h"
#include "Vantle_PropertySet.h"

#include <map>
#include <set>
#include <string>
#include <vector>

namespace Base {
class FunctionTrace;
}

namespace VantleUI {

// The scheme directory held in memory: one scheme per ".qfs" file of one
// folder, each marked read-only (a built-in scheme: its file's mode has no
// owner write bit) or writable. A front end reads the store once at start,
// lets convertSchemes bring old schemes up to date, looks schemes up by
// name, and hands copies to the scheme editor, which inserts and erases
// schemes and has the store written back.
//
// The store only ever touches files that are its own: the files it read
// its schemes from and the files it wrote. Writing never deletes,
// truncates or rewrites a read-only file, nor a file holding a scheme of a
// name read before from another file, nor a stray file that appeared in
// the folder; it replaces each scheme file through a temporary file
// renamed over it, and deletes only the files of schemes erased from this
// store.
class PropertySetStore
{
public:
    // A scheme file could not be opened or is not a scheme; holds the
    // file's full path.
    class ReadError
    {
    public:
        explicit ReadError(const std::string& path) : path_(path) {}
        const std::string& path() const { return path_; }

    private:
        std::string path_;
    };

    // A scheme file could not be written, or would have replaced a
    // read-only file; holds the file's full path.
    class WriteError
    {
    public:
        explicit WriteError(const std::string& path) : path_(path) {}
        const std::string& path() const { return path_; }

    private:
        std::string path_;
    };

    using Entries = std::set<StoreEntry, StoreEntryByName>;
    using iterator = Entries::const_iterator;
    using const_iterator = Entries::const_iterator;

    // The extension of scheme files.
    inline static const std::string FILE_EXTENSION{".qfs"};
    // The longest file name the file systems take, in bytes.
    static constexpr std::string::size_type MAX_FILE_NAME_BYTES = 255;

    // An empty store without a folder: read and write do nothing.
    PropertySetStore();
    // A store on the folder; a "/" is added when the path is not empty and
    // lacks one, since file names are appended to it directly.
    explicit PropertySetStore(const std::string& path);
    ~PropertySetStore();
    PropertySetStore(const PropertySetStore&) = default;
    PropertySetStore& operator=(const PropertySetStore&) = default;
    PropertySetStore(PropertySetStore&&) = default;
    PropertySetStore& operator=(PropertySetStore&&) = default;

    const std::string& path() const { return path_; }
    // Takes the path as it is (nothing appended).
    void setPath(const std::string& path);

    // The entries in scheme-name order.
    iterator begin() const { return entries_.begin(); }
    iterator end() const { return entries_.end(); }
    bool empty() const { return entries_.empty(); }
    int size() const { return static_cast<int>(entries_.size()); }

    // Lookups compare the whole name exactly; case matters.
    int count(const std::string& name) const;
    iterator find(const std::string& name) const;

    // Adds a copy of the scheme as a writable entry with a new file name
    // (validFilename). When a scheme of that name is there already, nothing
    // changes: callers that replace a scheme erase it first.
    void insert(const Vantle::PropertySet& set);

    // Removes a writable entry; its file goes at the next write. A
    // read-only entry is silently kept.
    void erase(const std::string& name);

    // Loads every scheme file of the folder, in file-name order, replacing
    // the store's contents. Of several files holding schemes of one name,
    // the first is loaded and the others are left alone (not loaded, never
    // written or deleted). Throws ReadError with the full path of a file
    // that cannot be opened or read as a scheme; the store is then
    // unchanged.
    void read();

    // Writes every writable scheme to its file, then deletes the files of
    // the schemes erased since they were read or written. A new scheme
    // whose file name has been taken on disk since it was inserted gets
    // another name first. Every scheme is
    // turned into text before any file changes, so a scheme the format
    // cannot hold (Vantle::UnwritablePropertySet, passed on) changes
    // nothing on disk. Throws WriteError with the full path of the first
    // file that cannot be written; files written before stay written, each
    // file is whole, and nothing has been deleted yet.
    void write();

    // The scheme file names of the folder, in file-name order.
    std::vector<std::string> findPSFiles() const;

    // A file name for a new scheme of that name: the name with each of
    // < > : \ / | ? and every control character (NUL included) turned into
    // "_", then every ".." into "_", a leading and a trailing dot into "_"
    // ("" gives "_"), cut on a UTF-8 character boundary so that the name
    // with ".qfs" takes at most 255 bytes, followed by ".qfs". When that
    // name is taken (by another scheme of the store, or by a file in the
    // folder that is not the store's own), the digits of a counter 1, 2, 3,
    // ... replace as many bytes, widened to whole characters, at the end
    // of the name part, until a free name turns up: "Mine" gives "Min1",
    // then "Min2", and the tenth attempt turns "Min9" into "Mi10".
    std::string validFilename(const std::string& schemeName) const;

private:
    bool isFileNameTaken(const std::string& fileName) const;
    void moveOffForeignFiles();
    std::vector<std::pair<std::string, std::string>> schemeTexts() const;
    void writeSchemeFile(Base::FunctionTrace& trace, const std::string& fileName, const std::string& text);
    void deleteErasedFiles(Base::FunctionTrace& trace);

    std::string path_;
    Entries entries_;
    // File name to scheme name, for the file of every entry (at most one
    // per entry): the file it was read from or will be written to.
    std::map<std::string, std::string> fileNames_;
    // The files in the folder that are this store's own: read into an
    // entry, or written by the store. Those that no longer back an entry
    // are the files of erased schemes, deleted by the next write.
    std::set<std::string> ownFiles_;
};

} // namespace VantleUI
