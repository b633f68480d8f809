/*
 * Runs decode jobs on one worker thread that decode() starts lazily. Jobs go into waiting_ under
 * the mutex, and the worker decodes them with the lock released and moves the results to
 * finished_. A tick poller then hands finished results to the between-tick queue in arrival order.
 */
#include "runtime/image/PictureDecoder.h"

#include "runtime/core/Runtime.h"
#include "runtime/core/TaskQueue.h"

namespace rt {

PictureDecoder::~PictureDecoder() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_all();
  if (worker_.joinable()) worker_.join();
}

PictureDecoder& PictureDecoder::current() {
  return Runtime::current().service<PictureDecoder>();
}

void PictureDecoder::setDecode(Decode decode) {
  std::lock_guard lock(mutex_);
  decode_ = std::move(decode);
}

void PictureDecoder::decode(std::string bytes, long long maxPixels, Done done) {
  if (!pollerAdded_) {
    pollerAdded_ = true;
    Runtime::current().addPoller([this] { deliverFinished(); });
  }
  {
    std::lock_guard lock(mutex_);
    waiting_.push_back(Job{std::move(bytes), maxPixels, std::move(done), nullptr, ""});
    if (!worker_.joinable()) worker_ = std::thread([this] { work(); });
  }
  wake_.notify_one();
}

void PictureDecoder::work() {
  std::unique_lock lock(mutex_);
  for (;;) {
    wake_.wait(lock, [this] { return stopping_ || !waiting_.empty(); });
    // Checked before taking a job, so jobs still waiting when the destructor runs are never
    // decoded.
    if (stopping_) break;
    Job job = std::move(waiting_.front());
    waiting_.pop_front();
    // Copied under the lock so a concurrent setDecode cannot change it mid-call.
    Decode decode = decode_;
    lock.unlock();
    job.image = decode ? decode(job.bytes, &job.error, job.maxPixels)
                       : decodeImage(job.bytes, &job.error, job.maxPixels);
    // Frees the input before the result waits for delivery.
    job.bytes.clear();
    job.bytes.shrink_to_fit();
    lock.lock();
    finished_.push_back(std::move(job));
  }
  lock.unlock();
  endDecodingThread();
}

// A poller of the tick: what finished goes to the between-tick queue, in order.
void PictureDecoder::deliverFinished() {
  std::deque<Job> finished;
  {
    std::lock_guard lock(mutex_);
    // Swapping under the lock lets the done callbacks be posted without holding it.
    finished.swap(finished_);
  }
  for (Job& job : finished) {
    auto shared = std::make_shared<Job>(std::move(job));
    postBetweenTicks([shared] { shared->done(std::move(shared->image), shared->error); });
  }
}

}  // namespace rt
