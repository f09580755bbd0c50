/*
 * Keeps the tables of Java methods and native entry points, and a queue of work that other threads
 * leave for the thread calling deliver. One mutex guards all of it. Functions are copied out under
 * the lock and called after it is released, because they may call back into the bridge and the
 * mutex is not recursive. On the queue's side, post adds work, waitForWork sleeps until there is
 * some, and deliver runs it.
 */
#include "engine/activity/Activity.h"

#include "engine/base/Log.h"
#include "engine/files/Files.h"

#include <condition_variable>
#include <memory>
#include <mutex>
#include <sstream>

namespace engine::activity {
namespace {

struct Method {
    std::string signature;
    Function body;
};

struct Bridge {
    std::mutex mutex;
    // The key leaves out the signature, so a name has one method per class and defining it again
    // with another signature replaces it.
    std::map<std::pair<JavaClass, std::string>, Method> methods;
    std::map<std::string, Function> natives;
    std::function<void(const std::string&, const Arguments&)> observer;
    std::vector<std::function<void()>> queue;
    // Signalled when work is queued; handedOver is signalled when a runInMainThread call is
    // finished or shutdown changes. Both go with the mutex above.
    std::condition_variable queued;
    std::condition_variable handedOver;
    bool isShuttingDown = false;
};

// Never destroyed: worker threads may be waiting in it when the process exits.
Bridge& bridge() {
    // Created on first use, so a Native built during static initialisation can register whatever
    // the order.
    static auto* instance = new Bridge;
    return *instance;
}

Function findMethod(JavaClass owner, const std::string& name, const std::string& signature) {
    std::lock_guard lock(bridge().mutex);
    const auto method = bridge().methods.find({owner, name});
    // A different signature counts as no method at all.
    return method != bridge().methods.end() && method->second.signature == signature ? method->second.body : nullptr;
}

Function findNative(const std::string& name) {
    std::lock_guard lock(bridge().mutex);
    const auto native = bridge().natives.find(name);
    return native != bridge().natives.end() ? native->second : nullptr;
}

void notifyObserver(const std::string& name, const Arguments& arguments) {
    std::unique_lock lock(bridge().mutex);
    const auto observer = bridge().observer;
    lock.unlock();
    if (observer) {
        observer(name, arguments);
    }
}

// Queues the call to NATIVE_RUN and blocks until deliver has run it on another thread. The thread
// that calls deliver must not come here, as it would wait for itself until shutdown.
void runInMainThread(const Arguments& arguments) {
    std::unique_lock lock(bridge().mutex);
    if (bridge().isShuttingDown) return;
    // Shared with the queued work because shutdown can release the waiter first, leaving the work
    // in the queue after this function has returned.
    const auto done = std::make_shared<bool>(false);
    bridge().queue.push_back([done, arguments] {
        callNative(NATIVE_RUN, arguments);
        // Taken only after callNative, which locks the mutex itself. Setting the flag under the
        // lock keeps the waiter from missing the signal between its check and its sleep.
        std::lock_guard doneLock(bridge().mutex);
        *done = true;
        bridge().handedOver.notify_all();
    });
    bridge().queued.notify_all();
    bridge().handedOver.wait(lock, [&] { return *done || bridge().isShuttingDown; });
}

template <typename T, typename Variant>
T heldOrEmpty(const Variant& value) {
    const T* held = std::get_if<T>(&value);
    return held ? *held : T{};
}

}  // namespace

bool Value::asBool() const {
    return heldOrEmpty<bool>(value_);
}

int64_t Value::asLong() const {
    return heldOrEmpty<int64_t>(value_);
}

double Value::asDouble() const {
    // The one conversion between kinds: a whole 3 reads as 3.0, while a double read through asLong
    // gives 0.
    return std::holds_alternative<int64_t>(value_) ? static_cast<double>(asLong()) : heldOrEmpty<double>(value_);
}

std::string Value::asString() const {
    return heldOrEmpty<std::string>(value_);
}

Value::Map Value::asMap() const {
    return heldOrEmpty<Map>(value_);
}

std::string Value::describe() const {
    std::ostringstream text;
    if (std::holds_alternative<bool>(value_)) {
        text << std::boolalpha << asBool();
    } else if (std::holds_alternative<int64_t>(value_)) {
        text << asLong();
    } else if (std::holds_alternative<double>(value_)) {
        text << asDouble();
    }
    for (const auto& [key, value] : asMap()) {
        text << key << '=' << value << ';';
    }
    // A string is added here, as asString is empty for the other kinds. A map reads like
    // "a=1;b=2;" in key order, and an empty value gives empty text.
    return text.str() + asString();
}

bool exists(JavaClass owner, const std::string& name, const std::string& signature) {
    return findMethod(owner, name, signature) != nullptr;
}

std::optional<Value> call(JavaClass owner, const std::string& name, const std::string& signature,
                          const Arguments& arguments) {
    const Function body = findMethod(owner, name, signature);
    if (!body) {
        return std::nullopt;
    }
    notifyObserver(name, arguments);
    // Runs on a copy, so the method may undefine or replace itself while running.
    return body(arguments);
}

void Native::add(const std::string& name, Function body) {
    std::lock_guard lock(bridge().mutex);
    bridge().natives[name] = std::move(body);
}

void define(JavaClass owner, const std::string& name, const std::string& signature, Function body) {
    std::lock_guard lock(bridge().mutex);
    bridge().methods[{owner, name}] = {signature, std::move(body)};
}

void defineVoid(JavaClass owner, const std::string& name, const std::string& signature, Procedure body) {
    define(owner, name, signature, [body = std::move(body)](const Arguments& arguments) {
        body(arguments);
        // An empty Value still fills the optional that call returns, so a void method can be told
        // from a missing one.
        return Value();
    });
}

void undefine(JavaClass owner, const std::string& name) {
    std::lock_guard lock(bridge().mutex);
    bridge().methods.erase({owner, name});
}

void undefineAll() {
    std::lock_guard lock(bridge().mutex);
    // Takes the engine's own methods along but leaves the natives, the observer and the queue.
    bridge().methods.clear();
}

void defineEngineMethods() {
    defineVoid(JavaClass::App, "runInMainThread", "(I)V", runInMainThread);
    defineVoid(JavaClass::Helper, "deleteFiles", "(Ljava/lang/String;)V",
               [](const Arguments& arguments) { files::clearFolder(arguments[0].asString()); });
}

void setObserver(std::function<void(const std::string&, const Arguments&)> observer) {
    std::lock_guard lock(bridge().mutex);
    bridge().observer = std::move(observer);
}

bool hasNative(const std::string& name) {
    return findNative(name) != nullptr;
}

Value callNative(const std::string& name, const Arguments& arguments) {
    const Function body = findNative(name);
    if (!body) {
        log::error("the library has no native entry point %s", name.c_str());
        return {};
    }
    return body(arguments);
}

void postNative(const std::string& name, Arguments arguments) {
    // The name is looked up at delivery, so the entry point may be added after posting. Its result
    // is dropped.
    post([name, arguments = std::move(arguments)] { callNative(name, arguments); });
}

void post(std::function<void()> work) {
    std::lock_guard lock(bridge().mutex);
    bridge().queue.push_back(std::move(work));
    bridge().queued.notify_all();
}

size_t deliver() {
    std::vector<std::function<void()>> batch;
    {
        std::lock_guard lock(bridge().mutex);
        // Taking the whole queue lets work post more work without a deadlock. What it posts waits
        // for the next deliver, so work that posts itself again cannot keep this loop going.
        batch.swap(bridge().queue);
    }
    for (const auto& work : batch) {
        work();
    }
    return batch.size();
}

void setShuttingDown(bool isShuttingDown) {
    std::lock_guard lock(bridge().mutex);
    bridge().isShuttingDown = isShuttingDown;
    // Wakes the threads waiting in runInMainThread to check the flag again. Work already queued
    // stays and can still be delivered.
    bridge().handedOver.notify_all();
}

bool waitForWork(std::chrono::milliseconds limit) {
    std::unique_lock lock(bridge().mutex);
    // Returns true at once if work is already waiting, and false when the time runs out. It takes
    // nothing from the queue; deliver does that.
    return bridge().queued.wait_for(lock, limit, [] { return !bridge().queue.empty(); });
}

}  // namespace engine::activity
