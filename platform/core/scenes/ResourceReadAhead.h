#pragma once

#include <atomic>
#include <filesystem>
#include <future>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

namespace platform {

// Resource files read and parsed on worker threads ahead of their load: a few threads share the files of
// one request, in the order asked, each file read by one of them; a load takes its file's reading, waiting
// for it when it is not done. Main thread only, but for the workers' own reading.
class ResourceReadAhead {
public:
    // A resource file as read: its document (none when there is no file or it is damaged) and what was
    // wrong with it.
    struct File {
        std::optional<nlohmann::json> document;
        std::string error;
    };
    // Files to read: resource path and file.
    using Request = std::vector<std::pair<std::string, std::filesystem::path>>;

private:
    struct Job {
        std::string path;
        std::filesystem::path file;
        std::promise<File> read;
    };
    // One request's files; its threads take them in turn by `next`, and leave the rest once `stopped`.
    struct Batch {
        std::vector<Job> jobs;
        std::atomic<std::size_t> next = 0;
        std::atomic<bool> stopped = false;
    };

    // The readings not taken yet, by resource path.
    std::map<std::string, std::future<File>> readings_;
    std::vector<std::shared_ptr<Batch>> batches_;
    std::vector<std::thread> workers_;

public:
    ResourceReadAhead() = default;
    ResourceReadAhead(const ResourceReadAhead&) = delete;
    ResourceReadAhead& operator=(const ResourceReadAhead&) = delete;
    ~ResourceReadAhead();

    // Reads and parses the file of the resource `path`; any thread. Damaged JSON gives no document and the
    // error to log.
    static File Read(const std::string& path, const std::filesystem::path& file);

    // Starts reading the files of `request` that are not being read already. Without a thread to be had,
    // logs a warning and reads none of them, so that their loads read them.
    void Start(const Request& request);
    // Whether `path` is being read, or was read and not taken yet.
    bool Has(const std::string& path) const { return readings_.contains(path); }
    // Whether taking `path` goes on at once: its reading is done, or there is none.
    bool IsDone(const std::string& path) const;
    // The reading of `path`, waited for; nothing when none was asked for.
    std::optional<File> Take(const std::string& path);
    // Ends the reading ahead: the files being read are finished, the others never read, and every reading
    // is forgotten.
    void Stop();

    // Threads for one request: a core is left to the main thread, and a few are enough for small files.
    static std::size_t Workers();

private:
    static void Work(Batch& batch);
};

}  // namespace platform
