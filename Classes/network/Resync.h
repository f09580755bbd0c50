#pragma once

class LHttpRequest;

/// Keeps the player's figures as the server holds them when a reply is lost. For the request center only.
namespace replies {

/// After a request that failed: when its reply was lost, the server may have done what was asked all the same.
void resyncAfterFailure(const LHttpRequest& request);
/// After a request that succeeded: a reload that was itself lost is tried again now that the server answers.
void resyncAfterSuccess(const LHttpRequest& request);

}  // namespace replies
