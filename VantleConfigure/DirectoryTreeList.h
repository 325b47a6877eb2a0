#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

// The list of a folder run, made in one walk before any file is formatted,
// so that the backups and temporary files the run makes are never listed
// and the total is known before the first file. Listed are the regular
// files under the folder whose extension is formattable; skipped, files
// and folders alike: a read-only entry (no owner write bit), a hidden one
// (name starting with "."), anything that is neither a regular file nor a
// folder, and every symbolic link (never followed). A folder met a second
// time (same device and inode, as through a bind mount) is not entered
// again. Entries come in byte order of their names per folder, and a
// sub-folder is listed whole where it is met (depth first).
class DirectoryTreeList
{
public:
    using Formattable = std::function<bool(const std::string& path)>;
    // Asked before each entry; false stops the walk (a Cancel).
    using GoOn = std::function<bool()>;
    // Told of each file as it joins the list.
    using Added = std::function<void(const std::string& path)>;

    DirectoryTreeList(Formattable isFormattable, GoOn mayGoOn, Added onAdded);

    // Lists the tree under folder; false when goOn stopped it. A folder
    // that cannot be read adds nothing.
    bool collect(const std::string& folder);

    const std::vector<std::string>& files() const { return files_; }
    // Hands the list over; it is empty afterwards.
    std::vector<std::string> takeFiles() { return std::move(files_); }

private:
    Formattable formattable;
    GoOn goOn;
    Added added;
    std::vector<std::string> files_;
};
