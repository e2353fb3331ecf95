/*
 * Decodes files on a few threads while another thread collects the results by path. The
 * constructor builds one slot per distinct path and starts the workers, which walk the slots
 * through a shared counter. Workers and Take both claim a slot before running it, so each job runs
 * once, and the slot's future carries the result across.
 */
#include "Engine/ResourceManager/PrepareAhead.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "Platform/Files.h"

namespace ZEK {

PrepareAhead::PrepareAhead(std::vector<Job> jobs, unsigned workers) {
  for (Job& job : jobs) {
    if (!job.importer || index.count(job.path)) continue;
    index[job.path] = slots.size();
    slots.push_back(std::make_unique<Slot>());
    slots.back()->job = std::move(job);
  }
  // Workers take the biggest files first: one large picture decoded last would hold up the list.
  order.resize(slots.size());
  std::vector<std::uintmax_t> bytes(slots.size());
  for (std::size_t i = 0; i < slots.size(); ++i) {
    std::error_code error;
    bytes[i] = std::filesystem::file_size(NativePath(slots[i]->job.path), error);
    if (error) bytes[i] = 0;
    order[i] = i;
  }
  // Equal sizes keep list order: sizes 10, 40, 40 give the order 1, 2, 0. An unreadable size
  // counts as 0 and goes last.
  std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) { return bytes[a] > bytes[b]; });
  workers = std::min<unsigned>(workers, static_cast<unsigned>(slots.size()));
  // Slots, index and order must be complete before the first thread starts, because workers read
  // them without a lock.
  for (unsigned i = 0; i < workers; ++i) {
    try {
      threads.emplace_back(&PrepareAhead::Work, this);
    } catch (const std::system_error&) {
      break;  // no more threads to be had: Take prepares the rest itself
    }
  }
}

PrepareAhead::~PrepareAhead() {
  next.store(slots.size());
  for (std::thread& thread : threads) thread.join();
}

unsigned PrepareAhead::WorkersFor(std::size_t jobs) {
  const unsigned cores = std::max(1u, std::thread::hardware_concurrency());
  return static_cast<unsigned>(std::min<std::size_t>(jobs, std::clamp(cores - 1, 1u, 4u)));
}

void PrepareAhead::Run(Slot& slot) {
  std::unique_ptr<PreparedFile> prepared;
  try {
    prepared = slot.job.importer->Prepare(slot.job.path.c_str());
  } catch (...) {
    prepared = nullptr;  // out of memory on a worker: the import reads the file itself
  }
  // Reached even after an exception, so a Take waiting on this slot always wakes.
  slot.result.set_value(std::move(prepared));
}

void PrepareAhead::Work() {
  for (std::size_t i = next++; i < slots.size(); i = next++)
    if (!slots[order[i]]->claimed.exchange(true)) Run(*slots[order[i]]);
}

std::unique_ptr<PreparedFile> PrepareAhead::Take(const std::string& path) {
  auto found = index.find(path);
  if (found == index.end()) return nullptr;
  Slot& slot = *slots[found->second];
  if (!slot.claimed.exchange(true)) Run(slot);
  if (!slot.ready.valid()) return nullptr;
  // get() empties the future, which is why a second Take of the path finds it invalid and returns
  // null.
  return slot.ready.get();
}

}  // namespace ZEK
