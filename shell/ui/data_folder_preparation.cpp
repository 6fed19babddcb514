/*
 * Prepares the data on a worker thread that the accessors join before handing out its results, so
 * callers never see them half done.
 */
#include "shell/ui/data_folder_preparation.h"

#include "platform/font_configuration.h"
#include "settings/data_folder.h"
#include "skins/standard_skin_copy.h"

namespace nubra {

DataFolderPreparation::DataFolderPreparation()
    : m_paths(DataPaths::FromEnvironment()), m_worker([this] {
          // The order counts: the skin is read from where the step before copied it.
          PrepareDataFolder(m_paths);
          CopyStandardSkin(m_paths);
          m_standardSkin = ReadPlainSkinFilesAhead(m_paths.Get(PathKind::DefaultSkinFolder));
          LoadFontConfiguration();
      }) {}

DataFolderPreparation::~DataFolderPreparation() {
    // Destroying a std::thread that is still joinable would end the program.
    if (m_worker.joinable()) m_worker.join();
}

DataPaths& DataFolderPreparation::Paths() {
    if (m_worker.joinable()) m_worker.join();
    return m_paths;
}

const SkinFilesReadAhead& DataFolderPreparation::StandardSkin() {
    if (m_worker.joinable()) m_worker.join();
    return m_standardSkin;
}

}  // namespace nubra
