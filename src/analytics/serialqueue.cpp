/*
 * Runs work on one std::thread started in the constructor; as the last member, it starts after the
 * mutex, conditions and deque exist. async appends under the mutex and wakes the worker. run pops
 * one item at a time, with m_busy marking the span while it runs. waitUntilIdle waits on m_idle
 * for an empty queue with nothing running, or for shutdown.
 */
#include "serialqueue.h"

SerialQueue::SerialQueue()
    : m_thread([this] { run(); })
{
}

SerialQueue::~SerialQueue()
{
    {
        std::lock_guard lock(m_mutex);
        m_stopping = true;
        m_work.clear();
    }
    m_wake.notify_all();
    m_thread.join();
}

void SerialQueue::async(std::function<void()> work)
{
    {
        std::lock_guard lock(m_mutex);
        m_work.push_back(std::move(work));
    }
    m_wake.notify_one();
}

void SerialQueue::waitUntilIdle()
{
    std::unique_lock lock(m_mutex);
    m_idle.wait(lock, [this] { return m_stopping || (m_work.empty() && !m_busy); });
}

void SerialQueue::run()
{
    std::unique_lock lock(m_mutex);
    for (;;) {
        m_wake.wait(lock, [this] { return m_stopping || !m_work.empty(); });
        if (m_stopping) {
            break;
        }
        std::function<void()> work = std::move(m_work.front());
        m_work.pop_front();
        m_busy = true;
        // Unlocked during the work, so async and waitUntilIdle callers are not held up by a long
        // item.
        lock.unlock();
        work();
        lock.lock();
        m_busy = false;
        if (m_work.empty()) {
            m_idle.notify_all();
        }
    }
    m_busy = false;
    m_idle.notify_all();
}
