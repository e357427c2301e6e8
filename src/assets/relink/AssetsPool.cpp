#include "assets/relink/AssetsPool.h"

#include <algorithm>
#include <cctype>

#include "engine/scene/Object.h"
#include "engine/scene/Type.h"

namespace assets {

void AssetsPool::Objects::describe(engine::Type<Objects>& type) {
    type.field("sprites", &Objects::sprites)
        .field("audioClips", &Objects::audioClips)
        .field("materials", &Objects::materials)
        .field("objects", &Objects::objects);
}

void AssetsPool::describe(engine::Type<AssetsPool>& type) {
    type.field("ObjectPool", &AssetsPool::ObjectPool);
}

namespace {

template <class T>
void gather(const std::vector<engine::AssetRef<T>>& list, std::vector<PoolAsset>& out) {
    const engine::AssetKind* kind = engine::findAssetKind(typeid(T));
    for (const auto& ref : list) {
        if (!ref) continue;
        const engine::AssetName& address = ref.name();
        out.push_back({address.name.empty() ? address.bundle : address.name, address, kind, ref.shared()});
    }
}

template <class T>
bool addTo(std::vector<engine::AssetRef<T>>& list, const PoolAsset& asset) {
    auto typed = asset.as<T>();
    if (!typed) return false;
    list.emplace_back(asset.address, std::move(typed));
    return true;
}

}  // namespace

std::vector<PoolAsset> AssetsPool::assets() const {
    std::vector<PoolAsset> out;
    gather(ObjectPool.sprites, out);
    gather(ObjectPool.audioClips, out);
    gather(ObjectPool.materials, out);
    gather(ObjectPool.objects, out);
    return out;
}

void AssetsPool::add(const PoolAsset& asset) {
    addTo(ObjectPool.sprites, asset) || addTo(ObjectPool.audioClips, asset) || addTo(ObjectPool.materials, asset) ||
        addTo(ObjectPool.objects, asset);
}

void AssetsPool::Awake() {
    ResourcesRegister::Register(*this);
}

AssetsPool* ResourcesRegister::Find(std::string_view name) {
    std::string lower(name);
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    AssetsPool* found = nullptr;
    for (size_t i = m_Register.size(); i-- > 0;) {
        AssetsPool* pool = m_Register[i].get();
        if (!pool) {
            m_Register.erase(m_Register.begin() + std::ptrdiff_t(i));
            continue;
        }
        if (pool->object().name() == lower) found = pool;
    }
    return found;
}

void ResourcesRegister::Register(AssetsPool& pool) {
    if (!Find(pool.object().name())) m_Register.emplace_back(&pool);
}

void ResourcesRegister::Remove(std::string_view name) {
    if (AssetsPool* pool = Find(name)) Remove(*pool);
}

void ResourcesRegister::Remove(AssetsPool& pool) {
    std::erase_if(m_Register, [&](const engine::Ref<AssetsPool>& each) { return each.get() == &pool; });
}

bool ResourcesRegister::Contains(const AssetsPool& pool) {
    return std::any_of(m_Register.begin(), m_Register.end(),
                       [&](const engine::Ref<AssetsPool>& each) { return each.get() == &pool; });
}

}  // namespace assets
