/*
 * Reads and parses resource files on worker threads and hands each result to the main thread
 * through a future. Start turns a request into a batch of jobs and launches workers, which claim
 * jobs by a shared counter and fulfil their promises. Take removes a path's future and waits on
 * it, so one reading is handed out once. Stop has to run before the threads are destroyed, and the
 * destructor sees to that.
 */
#include "platform/core/scenes/ResourceReadAhead.h"

#include <algorithm>
#include <chrono>
#include <system_error>

#include "platform/core/log/Log.h"
#include "platform/core/storage/Files.h"

namespace platform {

ResourceReadAhead::~ResourceReadAhead() {
    Stop();
}

ResourceReadAhead::File ResourceReadAhead::Read(const std::string& path, const std::filesystem::path& file) {
    File read;
    const std::optional<std::string> text = Files::ReadAllText(file);
    // A file that can't be read gives neither document nor error.
    if (!text) {
        return read;
    }
    try {
        read.document = nlohmann::json::parse(*text);
    } catch (const nlohmann::json::exception& error) {
        read.error = "Resource " + path + " is not valid JSON: " + error.what();
    }
    return read;
}

void ResourceReadAhead::Start(const Request& request) {
    auto batch = std::make_shared<Batch>();
    for (const auto& [path, file] : request) {
        // Has also skips a path repeated within the request, as its first job is registered just
        // below.
        if (!Has(path)) {
            Job job{path, file, {}};
            readings_.emplace(path, job.read.get_future());
            batch->jobs.push_back(std::move(job));
        }
    }
    if (batch->jobs.empty()) {
        return;
    }
    const std::size_t threads = std::min(batch->jobs.size(), Workers());
    std::size_t started = 0;
    try {
        for (; started < threads; ++started) {
            // Each worker holds its own pointer to the batch, so the jobs outlive this call.
            workers_.emplace_back([batch] { Work(*batch); });
        }
    } catch (const std::system_error& error) {
        // With even one worker started, the whole batch still gets read.
        if (started == 0) {
            for (const Job& job : batch->jobs) {
                readings_.erase(job.path);
            }
            Log::Warning(std::string("Resources are read at their load: no thread to read them ahead (") +
                         error.what() + ")");
            return;
        }
    }
    batches_.push_back(std::move(batch));
}

bool ResourceReadAhead::IsDone(const std::string& path) const {
    const auto found = readings_.find(path);
    return found == readings_.end() ||
           found->second.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

std::optional<ResourceReadAhead::File> ResourceReadAhead::Take(const std::string& path) {
    const auto found = readings_.find(path);
    if (found == readings_.end()) {
        return std::nullopt;
    }
    std::future<File> reading = std::move(found->second);
    readings_.erase(found);
    return reading.get();
}

void ResourceReadAhead::Stop() {
    // Every batch is flagged before any join; otherwise the workers would read all remaining files
    // first.
    for (const std::shared_ptr<Batch>& batch : batches_) {
        batch->stopped = true;
    }
    for (std::thread& worker : workers_) {
        worker.join();
    }
    workers_.clear();
    batches_.clear();
    readings_.clear();
}

std::size_t ResourceReadAhead::Workers() {
    constexpr unsigned kMost = 4;
    // Asked once: each answer reads a file of the system's.
    static const unsigned cores = std::thread::hardware_concurrency();
    // 8 cores give min(7, 4) = 4; 1 core, or 0 for an unknown count, gives 1 without wrapping
    // below zero.
    return cores > 1 ? std::min(cores - 1, kMost) : 1;
}

void ResourceReadAhead::Work(Batch& batch) {
    // The atomic increment gives each index to a single worker, so jobs need no lock.
    for (std::size_t index = batch.next++; !batch.stopped && index < batch.jobs.size();
         index = batch.next++) {
        Job& job = batch.jobs[index];
        job.read.set_value(Read(job.path, job.file));
    }
}

}  // namespace platform
