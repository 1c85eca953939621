/*
 * Thin wrappers over the standard filesystem, clock and thread libraries that give the editor a
 * working directory, seconds and a sleep.
 */
#include "platform/system.h"

#include <chrono>
#include <filesystem>
#include <system_error>
#include <thread>

std::string current_directory() {
    std::error_code error;
    // The error_code overload: a failure gives an empty string, not an exception.
    std::filesystem::path path = std::filesystem::current_path(error);
    return error ? std::string() : path.string();
}

double clock_seconds() {
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

void sleep_milliseconds(double milliseconds) {
    if (milliseconds <= 0) return;
    std::this_thread::sleep_for(std::chrono::duration<double, std::milli>(milliseconds));
}
