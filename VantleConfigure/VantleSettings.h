#pragma once

#include "Ui_Geometry.h"

#include <cstdint>
#include <string>
#include <vector>

// The desktop program's seven settings in the "Options" key of the
// application's settings: where its window was, the scheme it formats
// with, the extensions of the files it formats, the backup copies, the
// message threshold and the folder its choosers open in. Four of them
// (FileExtensions, BackupExtension, CreateBackups, MessagesThreshold) are
// shared with the add-in, which may change them while this program runs.
class VantleSettings
{
public:
    enum class LoadResult
    {
        Loaded,
        // The application key could not be opened or created.
        AppKeyFailed,
        // Its "Options" key could not be opened or created.
        OptionsKeyFailed,
    };

    // The first-start values: the default extension list, "bak", backups
    // on, threshold 1, no scheme, no window rectangle, no folder.
    VantleSettings();

    // Sets every value to its first-start value, then reads those the
    // settings hold. A value that is absent or of the other type keeps its
    // first-start value, except that a "BackupExtension" stored empty stays
    // empty; an empty "FileExtensions" gives the default list.
    LoadResult load();

    // Writes the values in one update of the settings file: all or none.
    // The shared values are written when withShared is set, and otherwise
    // only where the file lacks them, so that a program closing never undoes
    // what another wrote meanwhile. False when nothing could be written.
    bool save(bool withShared) const;

    Ui::Rect windowRect;
    // "" for no scheme.
    std::string schemeName;
    std::vector<std::string> fileExtensions;
    bool createBackups;
    std::string backupExtension;
    std::uint32_t messagesThreshold;
    std::string lastDirectory;
};
