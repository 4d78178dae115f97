#include "engine/core/StackTrace.h"

#include <cstdlib>
#include <memory>

#include <cxxabi.h>
#include <dlfcn.h>
#include <execinfo.h>

namespace engine {
namespace {

struct CallStack {
    static constexpr int kMaxFrames = 32;

    void* frames[kMaxFrames];
    int count;

    void Capture() { count = backtrace(frames, kMaxFrames); }

    std::string Text() const {
        std::string text;
        for (int i = 1; i < count; ++i) {
            // One byte back lies inside the call, also where that is the function's last instruction.
            Dl_info symbol{};
            if (dladdr(static_cast<char*>(frames[i]) - 1, &symbol) != 0 && symbol.dli_sname != nullptr)
                text += "  at " + Demangle(symbol.dli_sname) + "\n";
        }
        return text;
    }
};

thread_local const void* t_lastThrown = nullptr;
thread_local CallStack t_lastThrowStack;

} // namespace

std::string Demangle(const char* name) {
    const std::unique_ptr<char, void (*)(void*)> readable(abi::__cxa_demangle(name, nullptr, nullptr, nullptr),
                                                          std::free);
    return readable ? readable.get() : name;
}

std::string CurrentStack() {
    CallStack stack;
    stack.Capture();
    return stack.Text();
}

std::string StackOfThrow(const std::exception& error) {
    return dynamic_cast<const void*>(&error) == t_lastThrown ? t_lastThrowStack.Text() : CurrentStack();
}

// The linker sends every throw in our code through here: by the time it is caught, its stack is gone.
extern "C" [[noreturn]] void __real___cxa_throw(void* object, void* type, void (*destroy)(void*));
extern "C" [[noreturn]] void __wrap___cxa_throw(void* object, void* type, void (*destroy)(void*)) {
    t_lastThrown = object;
    t_lastThrowStack.Capture();
    __real___cxa_throw(object, type, destroy);
}

} // namespace engine
