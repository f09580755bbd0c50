#pragma once

#include <chrono>
#include <concepts>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <variant>
#include <vector>

/// The bridge to the Java side of the app. The game calls Java methods and offers native entry points; the host
/// defines those methods and calls those entry points.
namespace engine::activity {

enum class JavaClass {
    App,     ///< The app's activity: permissions, accounts, billing, web view, video, notifications.
    Social,  ///< The app's second class: the back key and sharing.
    Helper,  ///< The engine's utility class: deleting files, the text-entry dialogue.
};

/// An argument or a result. Whole numbers are 64 bits wide whatever the signature says.
/// Reading a value as another kind yields 0, false or empty.
class Value {
public:
    using Map = std::map<std::string, std::string>;

    Value() = default;
    Value(bool value) : value_(value) {}
    Value(std::integral auto value) : value_(static_cast<int64_t>(value)) {}
    Value(double value) : value_(value) {}
    Value(const char* value) : value_(std::string(value)) {}
    Value(std::string value) : value_(std::move(value)) {}
    Value(Map value) : value_(std::move(value)) {}

    bool asBool() const;
    int asInt() const { return static_cast<int>(asLong()); }
    int64_t asLong() const;
    double asDouble() const;
    std::string asString() const;
    Map asMap() const;

    /// The value as a person would write it.
    std::string describe() const;

private:
    std::variant<std::monostate, bool, int64_t, double, std::string, Map> value_;
};

/// The arguments of a call; one past the end reads as an empty value.
struct Arguments {
    std::vector<Value> values;

    Arguments(std::initializer_list<Value> list = {}) : values(list) {}
    Value operator[](size_t index) const { return index < values.size() ? values[index] : Value(); }
};

using Function = std::function<Value(const Arguments&)>;
using Procedure = std::function<void(const Arguments&)>;

// The game's side.

bool exists(JavaClass owner, const std::string& name, const std::string& signature);

/// Calls a static method, or an instance method on the class's shared instance, on the calling thread.
/// Yields nothing when the method does not exist: `if (!call(JavaClass::App, "openUrl", "(Ljava/lang/String;)V",
/// {url}))`.
std::optional<Value> call(JavaClass owner, const std::string& name, const std::string& signature,
                          const Arguments& arguments = {});

/// Offers a native entry point for as long as the library is loaded:
/// `const activity::Native payResult("funcPayResult", [](const activity::Arguments& in) { onPaid(in[0].asBool()); });`
struct Native {
    template <typename Body>
    Native(const std::string& name, Body body) {
        add(name, [body](const Arguments& arguments) -> Value {
            if constexpr (std::is_void_v<decltype(body(arguments))>) {
                body(arguments);
                return {};
            } else {
                return body(arguments);
            }
        });
    }

private:
    static void add(const std::string& name, Function body);
};

/// The entry point that starts the game, called with the surface's width and height in pixels.
inline constexpr const char* NATIVE_INIT = "nativeInit";
/// The entry point that runs the piece of work whose handle "runInMainThread" was given.
inline constexpr const char* NATIVE_RUN = "funcRun";

// The host's side.

void define(JavaClass owner, const std::string& name, const std::string& signature, Function body);
void defineVoid(JavaClass owner, const std::string& name, const std::string& signature, Procedure body);
void undefine(JavaClass owner, const std::string& name);
void undefineAll();

/// Defines what every activity offers, with or without a window: "runInMainThread" and "deleteFiles".
void defineEngineMethods();

/// Hears every call of an existing method, before the method does and on the caller's thread.
void setObserver(std::function<void(const std::string& name, const Arguments&)> observer);

bool hasNative(const std::string& name);
/// Calls an entry point at once; for the rendering thread, between frames. A missing one is logged.
Value callNative(const std::string& name, const Arguments& arguments = {});
/// Calls an entry point on the rendering thread, before a later frame.
void postNative(const std::string& name, Arguments arguments = {});

/// Queues work for the rendering thread, from any thread.
void post(std::function<void()> work);
/// Runs the work queued so far and tells how much it was. The rendering thread calls it between frames.
size_t deliver();
/// While set, "runInMainThread" releases the threads that wait in it and takes no more work.
void setShuttingDown(bool isShuttingDown);
/// Sleeps until work is queued or the time is up.
bool waitForWork(std::chrono::milliseconds limit);

}  // namespace engine::activity
