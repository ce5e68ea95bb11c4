#pragma once

namespace pc {

/// A background operation (an asynchronous scene or asset load) that routines can await.
class AsyncOperation {
public:
    bool IsDone() const { return m_Done; }
    float Progress() const { return m_Done ? 1.0f : 0.0f; }
    /// False when the operation ended without a result (the scene could not be found or read).
    bool Succeeded() const { return m_Succeeded; }

    void Finish(bool succeeded) {
        m_Done = true;
        m_Succeeded = succeeded;
    }

private:
    bool m_Done = false;
    bool m_Succeeded = false;
};

}  // namespace pc
