#pragma once
// "Export SEG-Y...": the log gather of the current pick as the Synthetic page
// shows it, one trace per angle, on the wavelet's sample interval. Its time
// 0 is the window's top: the delay in each trace header is 0 ms, and the text
// header gives the window's top and base depths and the picks' times.
#include <string>

namespace brimel {

class Workspace;

// Computes the in-situ log gather from the workspace and writes it to `path`
// atomically. Throws Error, writing nothing, when there is no gather (the
// reason the page gives) or the writer refuses it.
void WriteSyntheticSegy(const Workspace& ws, const std::string& path);

} // namespace brimel
