// The data folder prepared, the standard skin copied and its bitmaps read, and the font
// configuration read on a thread of their own, started before the toolkit connects to the
// display: on a first start the copies wait on the disk (every copied file is flushed), the
// font configuration is dozens of files to parse, and the display connection needs none of
// them. Whoever needs the data folder asks for Paths(), which waits for the thread; main asks
// before the first widget, so the toolkit never reads the font configuration while the thread
// does.
#pragma once

#include <thread>

#include "display/skin_pictures.h"
#include "platform/data_paths.h"

namespace nubra {

class DataFolderPreparation {
public:
    // Starts the thread. Touches nothing of the process but the data folder.
    DataFolderPreparation();
    // Waits for the thread when nobody asked for the paths.
    ~DataFolderPreparation();
    DataFolderPreparation(const DataFolderPreparation&) = delete;
    DataFolderPreparation& operator=(const DataFolderPreparation&) = delete;

    // The data paths, with the folder prepared and the standard skin in place.
    DataPaths& Paths();
    // The standard skin's bitmaps, read on the thread once copied (for the calculator window).
    const SkinFilesReadAhead& StandardSkin();

private:
    DataPaths m_paths;
    SkinFilesReadAhead m_standardSkin;
    std::thread m_worker;
};

}  // namespace nubra
