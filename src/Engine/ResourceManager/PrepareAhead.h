#pragma once
// Runs the Prepare step of a level list's imports on worker threads, biggest
// file first, while the program thread imports in list order. Take gives a path's
// result, waiting for its worker or, when no worker has started it yet,
// preparing it on the calling thread, so the program thread never idles behind
// a queue. Workers share nothing but the job list; each job's importer must
// outlive this object. The destructor stops the workers after their current
// job and joins them; results nobody took are dropped.
#include <atomic>
#include <future>
#include <map>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "Engine/ResourceManager/IResourceImporter.h"

namespace ZEK {

class PrepareAhead {
 public:
  struct Job {
    IResourceImporter* importer;
    std::string path;
  };
  // A path listed twice is prepared once. With no worker threads everything runs in Take.
  PrepareAhead(std::vector<Job> jobs, unsigned workers);
  ~PrepareAhead();
  PrepareAhead(const PrepareAhead&) = delete;
  PrepareAhead& operator=(const PrepareAhead&) = delete;

  bool Has(const std::string& path) const { return index.count(path) != 0; }
  // The result of path's job, once; null for a path without a job or taken before.
  std::unique_ptr<PreparedFile> Take(const std::string& path);

  // Workers for a batch of jobs on this machine: a few, leaving the program thread its core.
  static unsigned WorkersFor(std::size_t jobs);

 private:
  struct Slot {
    Job job;
    std::atomic<bool> claimed{false};
    std::promise<std::unique_ptr<PreparedFile>> result;
    std::future<std::unique_ptr<PreparedFile>> ready = result.get_future();
  };
  static void Run(Slot& slot);
  void Work();

  std::vector<std::unique_ptr<Slot>> slots;
  std::map<std::string, std::size_t> index;
  std::vector<std::size_t> order;  // the slots as the workers take them
  std::atomic<std::size_t> next{0};
  std::vector<std::thread> threads;
};

}  // namespace ZEK
