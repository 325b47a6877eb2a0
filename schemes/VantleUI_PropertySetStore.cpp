#include "VantleUI_PropertySetStore.h"

#include "FileSystem.h"
#include "FunctionTrace.h"
#include "StringEdits.h"

#include <cerrno>
#include <fstream>
#include <sstream>
#include <unistd.h>

namespace VantleUI {

namespace {

// Bytes that never go into a file name: path separators and what other
// systems reserve in names, plus every control character (NUL included).
bool isUnsafeFileNameByte(unsigned char c)
{
    static const std::string reserved = "<>:\\/|?";
    return c < 0x20 || c == 0x7F || reserved.find(static_cast<char>(c)) != std::string::npos;
}

bool isUtf8Continuation(unsigned char c)
{
    return (c & 0xC0) == 0x80;
}

// The position at or at most three bytes before cut where no UTF-8
// character is split (a character has at most four bytes). Where the text
// is no UTF-8 there, cut itself.
std::string::size_type characterBoundary(const std::string& text, std::string::size_type cut)
{
    for (std::string::size_type back = 0; back <= 3 && back <= cut; ++back)
    {
        const std::string::size_type at = cut - back;
        if (at >= text.size() || !isUtf8Continuation(static_cast<unsigned char>(text[at])))
            return at;
    }
    return cut;
}

// The part of a file name before the extension, made from a scheme name so
// that it is one safe name on Linux: unsafe bytes become "_", so does
// every "..", a leading dot (which would hide the file) and a trailing dot
// (which would put ".." before the extension); an empty name becomes "_";
// and it is cut, on a character boundary, so that the whole file name
// fits the longest name the file systems take.
std::string safeNamePart(const std::string& schemeName)
{
    std::string part;
    part.reserve(schemeName.size());
    for (const char c : schemeName)
        part += isUnsafeFileNameByte(static_cast<unsigned char>(c)) ? '_' : c;
    Base::replaceAll(part, "..", "_");
    if (part.empty())
        part = "_";
    if (part.front() == '.')
        part.front() = '_';
    const std::string::size_type longest =
        PropertySetStore::MAX_FILE_NAME_BYTES - PropertySetStore::FILE_EXTENSION.size();
    if (part.size() > longest)
        part.resize(characterBoundary(part, longest));
    if (part.back() == '.')
        part.back() = '_';
    return part;
}

// The digits replace as many bytes at the end of the name part, widened to
// whole characters; a part no longer than the digits becomes the digits.
std::string withCounter(const std::string& part, const std::string& digits)
{
    if (digits.size() >= part.size())
        return digits;
    return part.substr(0, characterBoundary(part, part.size() - digits.size())) + digits;
}

std::string quoted(const std::string& text)
{
    return "\"" + text + "\"\n";
}

} // namespace

PropertySetStore::PropertySetStore() = default;

PropertySetStore::PropertySetStore(const std::string& path) : path_(path)
{
    Base::FunctionTrace trace("PropertySetStore::PropertySetStore");
    trace << "path: " << quoted(path);
    if (!path_.empty() && path_.back() != '/')
        path_ += '/';
}

PropertySetStore::~PropertySetStore()
{
    Base::FunctionTrace trace("PropertySetStore::~PropertySetStore");
}

void PropertySetStore::setPath(const std::string& path)
{
    path_ = path;
    // Nothing in another folder is the store's own until it reads or
    // writes it: a write must not delete a file there only because a file
    // of that name was the store's own in the old folder.
    ownFiles_.clear();
}

int PropertySetStore::count(const std::string& name) const
{
    Base::FunctionTrace trace("PropertySetStore::count");
    trace << "name: " << quoted(name);
    return entries_.count(name) == 0 ? 0 : 1;
}

PropertySetStore::iterator PropertySetStore::find(const std::string& name) const
{
    Base::FunctionTrace trace("PropertySetStore::find");
    trace << "name: " << quoted(name);
    return entries_.find(name);
}

void PropertySetStore::insert(const Vantle::PropertySet& set)
{
    Base::FunctionTrace trace("PropertySetStore::insert");
    const std::string name = set.name();
    trace << "PropertySet: " << quoted(name);
    // A second file for a scheme already present would be written too and
    // read back as a duplicate: keep the present entry and its one file.
    if (entries_.count(name) != 0)
        return;
    fileNames_[validFilename(name)] = name;
    entries_.emplace(set, false);
}

void PropertySetStore::erase(const std::string& name)
{
    Base::FunctionTrace trace("PropertySetStore::erase");
    trace << "name: " << quoted(name);
    const auto entry = entries_.find(name);
    if (entry == entries_.end() || entry->readOnly)
        return;
    entries_.erase(entry);
    for (auto file = fileNames_.begin(); file != fileNames_.end();)
        file = file->second == name ? fileNames_.erase(file) : std::next(file);
}

std::vector<std::string> PropertySetStore::findPSFiles() const
{
    Base::FunctionTrace trace("PropertySetStore::findPSFiles");
    if (path_.empty())
        return std::vector<std::string>();
    return listFiles(path_, FILE_EXTENSION);
}

void PropertySetStore::read()
{
    Base::FunctionTrace trace("PropertySetStore::read");
    if (path_.empty())
        return;
    Entries entries;
    std::map<std::string, std::string> fileNames;
    std::set<std::string> ownFiles;
    for (const std::string& fileName : findPSFiles())
    {
        trace << "Found file " << quoted(fileName);
        const std::string fullPath = path_ + fileName;
        std::ifstream in(fullPath, std::ios::binary);
        Vantle::PropertySet set;
        set.read(in);
        if (in.fail())
        {
            trace << "Could not successfully read PropertySet " << quoted(fullPath);
            throw ReadError(fullPath);
        }
        const FileStatus status = fileStatus(fullPath);
        const bool readOnly = !status.exists || status.readOnly;
        if (entries.emplace(set, readOnly).second)
        {
            fileNames[fileName] = set.name();
            ownFiles.insert(fileName);
        }
        else
            trace << "Leaving alone a second file of its scheme " << quoted(fileName);
    }
    entries_.swap(entries);
    fileNames_.swap(fileNames);
    ownFiles_.swap(ownFiles);
}

void PropertySetStore::write()
{
    Base::FunctionTrace trace("PropertySetStore::write");
    if (path_.empty())
        return;
    moveOffForeignFiles();
    for (const auto& scheme : schemeTexts())
        writeSchemeFile(trace, scheme.first, scheme.second);
    deleteErasedFiles(trace);
}

std::string PropertySetStore::validFilename(const std::string& schemeName) const
{
    Base::FunctionTrace trace("PropertySetStore::validFilename");
    trace << "name: " << quoted(schemeName);
    std::string part = safeNamePart(schemeName);
    std::string fileName = part + FILE_EXTENSION;
    // Each attempt gives a name not tried before, or only a few times
    // before, and the taken names are finite: the loop ends.
    for (unsigned long counter = 1; isFileNameTaken(fileName); ++counter)
    {
        part = withCounter(part, std::to_string(counter));
        fileName = part + FILE_EXTENSION;
    }
    trace << "Calculated filename: " << quoted(fileName);
    return fileName;
}

bool PropertySetStore::isFileNameTaken(const std::string& fileName) const
{
    if (fileNames_.count(fileName) != 0)
        return true;
    // A file of the folder that is not the store's own (a built-in scheme
    // of another name, a second file of a scheme, a stray file) must never
    // be overwritten. The store's own files that back no entry any more
    // belong to erased schemes and may be reused.
    return !path_.empty() && ownFiles_.count(fileName) == 0 && pathExists(path_ + fileName);
}

void PropertySetStore::moveOffForeignFiles()
{
    // A file may have appeared under the name chosen for a new scheme since
    // it was inserted; the scheme then takes another name.
    std::vector<std::string> taken;
    for (const auto& file : fileNames_)
        if (ownFiles_.count(file.first) == 0 && pathExists(path_ + file.first))
            taken.push_back(file.first);
    for (const std::string& fileName : taken)
    {
        const std::string schemeName = fileNames_[fileName];
        fileNames_.erase(fileName);
        std::string moved = validFilename(schemeName);
        fileNames_[moved] = schemeName;
    }
}

std::vector<std::pair<std::string, std::string>> PropertySetStore::schemeTexts() const
{
    std::vector<std::pair<std::string, std::string>> texts;
    for (const auto& file : fileNames_)
    {
        const auto entry = entries_.find(file.second);
        if (entry == entries_.end() || entry->readOnly)
            continue;
        std::ostringstream out;
        entry->set.write(out);
        if (!out)
            throw WriteError(path_ + file.first);
        texts.emplace_back(file.first, out.str());
    }
    return texts;
}

void PropertySetStore::writeSchemeFile(Base::FunctionTrace& trace, const std::string& fileName, const std::string& text)
{
    const std::string fullPath = path_ + fileName;
    trace << "Writing " << quoted(fullPath);
    const FileStatus status = fileStatus(fullPath);
    AtomicWriteOptions options;
    if (status.exists)
        options.mode = status.mode;
    // Renaming over a read-only file would succeed on Linux: refuse it.
    if ((status.exists && status.readOnly) || !writeFileAtomically(fullPath, text, options))
    {
        trace << "Could not successfully write PropertySet " << quoted(fullPath);
        throw WriteError(fullPath);
    }
    ownFiles_.insert(fileName);
}

void PropertySetStore::deleteErasedFiles(Base::FunctionTrace& trace)
{
    for (auto file = ownFiles_.begin(); file != ownFiles_.end();)
    {
        if (fileNames_.count(*file) != 0)
        {
            ++file;
            continue;
        }
        const std::string fullPath = path_ + *file;
        if (fileStatus(fullPath).readOnly)
        {
            // Made read-only since the store read it: no longer the
            // store's to delete.
            trace << "Could not successfully delete PropertySet file " << quoted(*file);
            file = ownFiles_.erase(file);
            continue;
        }
        trace << "Deleting " << quoted(*file);
        if (unlink(fullPath.c_str()) == 0 || errno == ENOENT)
            file = ownFiles_.erase(file);
        else
        {
            trace << "Could not successfully delete PropertySet file " << quoted(*file);
            ++file;
        }
    }
}

} // namespace VantleUI
