#pragma once

#include "engine/scene/Asset.h"

#include <cstdio>
#include <vector>

namespace engine {

class PackAssets;
struct PackFile;

/// An open resource pack. The world holds it until it is closed, and learns its scenes by name, for good.
/// Its assets may name those of its dependencies, while these are open, and the built-in resources.
class Pack {
    struct Key {};

public:
    /// These throw DataError for a pack that is missing or damaged, or whose name is that of an open one.
    static std::shared_ptr<Pack> Open(const std::string& path, std::size_t offset = 0);
    static std::shared_ptr<Pack> OpenFromMemory(ByteView file);
    static bool IsOpen(std::string_view name);
    static void CloseAll();

    Pack(Key, PackFile file);
    ~Pack();

    const std::string& Name() const { return m_name; }
    /// In the pack's order; empty once it is closed.
    std::vector<std::string> AssetNames() const;

    /// The same object at every call; null for an unknown name or a closed pack. Throws DataError for a bad record.
    std::shared_ptr<Asset> Load(std::string_view name);
    /// Also finds the sprites inside atlases.
    template <class T>
    std::shared_ptr<T> Load(std::string_view name) {
        return std::static_pointer_cast<T>(Find(name, [](const Asset& a) { return !!dynamic_cast<const T*>(&a); }));
    }

    /// Lets go of the file and of every asset; those that are held elsewhere live on.
    void Close();

private:
    std::shared_ptr<Asset> Find(std::string_view name, AssetResolver::Filter accepts);
    std::shared_ptr<Asset> FindElsewhere(std::string_view name, AssetResolver::Filter accepts) const;
    void AddScenes();

    std::string m_name;
    std::unique_ptr<PackAssets> m_assets;
};

/// Opens a pack a slice at a time, so that no frame waits for a whole file.
class PackOpening {
public:
    explicit PackOpening(std::string path, std::size_t offset = 0);

    /// Reads the next slice; true once the pack has opened or failed.
    bool Advance();
    /// From 0 to 1, which a failure reaches too.
    float Progress() const;
    /// Null until it is done, and after a failure.
    const std::shared_ptr<Pack>& GetPack() const { return m_pack; }
    const std::string& Error() const { return m_error; }

private:
    bool IsDone() const { return m_pack || !m_error.empty(); }
    void ReadSlice();

    std::string m_path;
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> m_file;
    std::size_t m_size = 0;
    Bytes m_bytes;
    std::shared_ptr<Pack> m_pack;
    std::string m_error;
};

} // namespace engine
