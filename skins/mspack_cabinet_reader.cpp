// Cabinets read with libmspack: the file list from its header walk, each file decompressed
// to the target the installer gives.
#include <mspack.h>

#include "skins/cabinet_reader.h"

namespace nubra {
namespace {

std::string ErrorText(int code) {
    switch (code) {
        case MSPACK_ERR_OPEN: return "ファイルを開けません。";
        case MSPACK_ERR_READ: return "ファイルを読み込めません。";
        case MSPACK_ERR_WRITE: return "ファイルを書き込めません。";
        case MSPACK_ERR_SEEK: return "ファイルが途中で切れています。";
        case MSPACK_ERR_NOMEMORY: return "メモリが足りません。";
        case MSPACK_ERR_SIGNATURE: return "キャビネットファイルではありません。";
        case MSPACK_ERR_DATAFORMAT: return "キャビネットファイルが壊れています。";
        case MSPACK_ERR_CHECKSUM: return "キャビネットファイルが壊れています。";
        case MSPACK_ERR_DECRUNCH: return "キャビネットファイルが壊れています。";
        default: return "キャビネットファイルを読み込めません。";
    }
}

class MspackCabinetReader : public CabinetReader {
public:
    MspackCabinetReader() : m_cab(mspack_create_cab_decompressor(nullptr)) {}
    ~MspackCabinetReader() override {
        if (m_cab == nullptr) return;
        if (m_cabinet != nullptr) m_cab->close(m_cab, m_cabinet);
        mspack_destroy_cab_decompressor(m_cab);
    }
    MspackCabinetReader(const MspackCabinetReader&) = delete;
    MspackCabinetReader& operator=(const MspackCabinetReader&) = delete;

    bool Open(const std::string& cabinetPath, std::string& error) override {
        if (m_cab == nullptr) {
            error = ErrorText(MSPACK_ERR_NOMEMORY);
            return false;
        }
        m_cabinet = m_cab->open(m_cab, cabinetPath.c_str());
        if (m_cabinet == nullptr) {
            error = ErrorText(m_cab->last_error(m_cab));
            return false;
        }
        for (mscabd_file* file = m_cabinet->files; file != nullptr; file = file->next) {
            m_files.push_back(file);
            m_entries.push_back({file->filename != nullptr ? file->filename : "", file->length});
        }
        return true;
    }

    const std::vector<CabinetEntry>& Entries() const override { return m_entries; }

    bool Extract(std::size_t index, const std::string& target, std::string& error) override {
        if (index >= m_files.size()) return false;
        const int result = m_cab->extract(m_cab, m_files[index], target.c_str());
        if (result == MSPACK_ERR_OK) return true;
        error = ErrorText(result);
        return false;
    }

private:
    mscab_decompressor* m_cab;
    mscabd_cabinet* m_cabinet = nullptr;
    std::vector<mscabd_file*> m_files;
    std::vector<CabinetEntry> m_entries;
};

}  // namespace

std::unique_ptr<CabinetReader> MakeMspackCabinetReader() { return std::make_unique<MspackCabinetReader>(); }

}  // namespace nubra
