#pragma once

#include "engine/scene/Handle.h"
#include "foundation/Engine.h"

#include <memory>

namespace billiards::samples {

/// Gives T one instance for the whole process, made at first use.
template <class T>
class Singleton {
public:
    static Handle<T> GetInstance() {
        if (!m_instance)
            m_instance = std::make_unique<T>();
        return m_instance.get();
    }
    /// Empties every handle to the instance; the next use makes a new one.
    static void DestoryInstance() { m_instance.reset(); }

private:
    static inline std::unique_ptr<T> m_instance;
};
#include "foundation/Engine.h"

} // namespace billiards::samples
