/*
 * Bakes triangles into a tiled Detour mesh, carves boxes out of it and answers nearest-point and
 * path queries. Build fixes the tile grid, rasterises each tile into compressed layers and turns
 * those into mesh tiles. Obstacle changes wait in the tile cache until ProcessChanges re-builds
 * the tiles they touch. RebuildArea replaces tiles inside the same grid and cuts the obstacles
 * over them again. Tile builds and path queries write to scratch buffers held in Impl, so calls on
 * one object must not overlap.
 */
#include "engine/nav/NavMeshData.h"

#include <DetourCommon.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <DetourNavMeshQuery.h>
#include <DetourTileCache.h>
#include <DetourTileCacheBuilder.h>
#include <Recast.h>
#include <lz4.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/core/Log.h"
#include "engine/nav/DetourAccess.h"

namespace engine::nav {
namespace {

// MeshProcess sets this flag on each polygon and the query filter demands it; a polygon without it
// would be invisible to queries.
constexpr unsigned short kWalkFlag = 1;
// Build reserves this many cache tiles per grid cell and RebuildArea sizes its arrays by it, so no
// tile may get more layers.
constexpr int kMaxLayersPerTile = 8;
constexpr int kMaxObstacles = 1024;
constexpr int kMaxPathPolys = 512;
constexpr int kMaxCorners = 256;
// Sideways and vertical reach when looking for the mesh near a point of a path query.
constexpr float kPathSearchExtents[3] = {2, 2, 2};

// Scratch memory for tile builds, reused from tile to tile.
class LinearAllocator : public dtTileCacheAlloc {
 public:
  LinearAllocator() : buffer_(256 * 1024) {}
  ~LinearAllocator() override { reset(); }
  void reset() override {
    top_ = 0;
    for (void* p : overflow_) dtFree(p);
    overflow_.clear();
  }
  void* alloc(const size_t size) override {
    // Rounds up to a multiple of 16, which keeps each block aligned like the start of the buffer:
    // 20 becomes 35 & ~15 = 32.
    size_t rounded = (size + 15) & ~size_t{15};
    if (top_ + rounded <= buffer_.size()) {
      void* p = buffer_.data() + top_;
      top_ += rounded;
      return p;
    }
    // A request that does not fit gets its own heap block, kept in overflow_ until the next reset.
    // Growing buffer_ instead would move blocks already handed out.
    void* p = dtAlloc(size, DT_ALLOC_TEMP);
    overflow_.push_back(p);
    return p;
  }
  // Single blocks are not given back; the tile cache resets the allocator when it starts on a
  // tile, which releases them together.
  void free(void*) override {}

 private:
  std::vector<unsigned char> buffer_;
  size_t top_ = 0;
  std::vector<void*> overflow_;
};

class Lz4Compressor : public dtTileCacheCompressor {
 public:
  int maxCompressedSize(const int bufferSize) override { return LZ4_compressBound(bufferSize); }
  dtStatus compress(const unsigned char* buffer, const int bufferSize, unsigned char* compressed,
                    const int maxCompressedSize, int* compressedSize) override {
    *compressedSize =
        LZ4_compress_default(reinterpret_cast<const char*>(buffer), reinterpret_cast<char*>(compressed),
                             bufferSize, maxCompressedSize);
    // LZ4 returns 0 when the output does not fit.
    return *compressedSize > 0 ? DT_SUCCESS : DT_FAILURE;
  }
  dtStatus decompress(const unsigned char* compressed, const int compressedSize, unsigned char* buffer,
                      const int maxBufferSize, int* bufferSize) override {
    *bufferSize = LZ4_decompress_safe(reinterpret_cast<const char*>(compressed),
                                      reinterpret_cast<char*>(buffer), compressedSize, maxBufferSize);
    // LZ4 reports malformed input or a too small buffer with a negative number; otherwise the
    // result is the decoded size.
    return *bufferSize < 0 ? DT_FAILURE : DT_SUCCESS;
  }
};

// Every polygon left after carving is plain walkable floor.
class MeshProcess : public dtTileCacheMeshProcess {
 public:
  void process(dtNavMeshCreateParams* params, unsigned char* polyAreas, unsigned short* polyFlags) override {
    for (int i = 0; i < params->polyCount; ++i) {
      polyAreas[i] = 0;
      polyFlags[i] = kWalkFlag;
    }
  }
};

// Detour objects come from its own allocator and must go back through its free functions, not
// through delete.
struct NavMeshDeleter {
  void operator()(dtNavMesh* p) const { dtFreeNavMesh(p); }
  void operator()(dtNavMeshQuery* p) const { dtFreeNavMeshQuery(p); }
  void operator()(dtTileCache* p) const { dtFreeTileCache(p); }
};

// Recast reads vertices by index without checking, so a bad index has to be stopped here. With 4
// vertices only 0 to 3 pass; an empty list or an incomplete triple fails too.
bool ValidGeometry(const NavGeometry& g) {
  const int count = static_cast<int>(g.vertices.size());
  return !g.indices.empty() && g.indices.size() % 3 == 0 &&
         std::all_of(g.indices.begin(), g.indices.end(), [count](int i) { return i >= 0 && i < count; });
}

// Smallest power of two not below v: 72 gives 128, and 0 or 1 gives 1.
unsigned NextPow2(unsigned v) {
  unsigned p = 1;
  while (p < v) p <<= 1;
  return p;
}

// Rounds down, so it is exact for the powers of two that NextPow2 returns: 128 gives 7.
unsigned Log2(unsigned v) {
  unsigned r = 0;
  while (v >>= 1) ++r;
  return r;
}

// The source triangles, with bounds for picking those that touch a tile.
struct TriangleSoup {
  // Only a reference: the geometry must outlive the soup and stay unchanged, since tile builds
  // copy indices from it.
  const NavGeometry& geometry;
  std::vector<float> verts;
  std::vector<float> triMinX, triMaxX, triMinZ, triMaxZ;
  explicit TriangleSoup(const NavGeometry& g) : geometry(g) {
    verts.reserve(g.vertices.size() * 3);
    for (Vec3 v : g.vertices) verts.insert(verts.end(), {v.x, v.y, v.z});
    const size_t count = g.indices.size() / 3;
    triMinX.resize(count);
    triMaxX.resize(count);
    triMinZ.resize(count);
    triMaxZ.resize(count);
    // Bounds cover x and z only, because tiles divide the ground plane and each one spans the full
    // height.
    for (size_t t = 0; t < count; ++t) {
      Vec3 a = g.vertices[g.indices[3 * t]], b = g.vertices[g.indices[3 * t + 1]],
           c = g.vertices[g.indices[3 * t + 2]];
      triMinX[t] = std::min({a.x, b.x, c.x});
      triMaxX[t] = std::max({a.x, b.x, c.x});
      triMinZ[t] = std::min({a.z, b.z, c.z});
      triMaxZ[t] = std::max({a.z, b.z, c.z});
    }
  }
};

}  // namespace

// The mesh, query and tile cache are created together by Build and dropped together by Reset. The
// tile cache keeps pointers to the allocator, compressor and meshProcess, so these must stay in
// place as long as it lives.
struct NavMeshData::Impl {
  NavMeshSettings settings;
  std::uint32_t generation = 0;
  std::unique_ptr<dtNavMesh, NavMeshDeleter> mesh;
  std::unique_ptr<dtNavMeshQuery, NavMeshDeleter> query;
  std::unique_ptr<dtTileCache, NavMeshDeleter> tileCache;
  LinearAllocator allocator;
  Lz4Compressor compressor;
  MeshProcess meshProcess;
  dtQueryFilter filter;
  // The tile grid of the last bake.
  float gridMin[3] = {}, gridMax[3] = {};
  int tilesX = 0, tilesZ = 0;
  std::vector<dtObstacleRef> obstacles;  // slot i holds obstacle id i + 1; 0 is a free slot
  // Parallel to obstacles. Holds the box as given, before AddCarve grows it, so that RebuildArea
  // can cut it again without growing it twice.
  std::vector<ObstacleBox> obstacleBoxes;
  // Used as a stack: the id freed last is handed out first.
  std::vector<ObstacleId> freeObstacleIds;
  // Scratch for tile builds and path queries.
  std::vector<int> tileTris;
  std::vector<unsigned char> tileAreas;
  std::vector<dtPolyRef> pathPolys = std::vector<dtPolyRef>(kMaxPathPolys);
  std::vector<float> cornerPoints = std::vector<float>(kMaxCorners * 3);

  Impl() {
    filter.setIncludeFlags(kWalkFlag);
    filter.setExcludeFlags(0);
  }

  void Reset() {
    // The tile cache and query refer to the mesh: free them first.
    query.reset();
    tileCache.reset();
    mesh.reset();
    obstacles.clear();
    obstacleBoxes.clear();
    freeObstacleIds.clear();
    tilesX = tilesZ = 0;
    // Raised even if nothing was baked, and twice by a bake that fails after its tiles were begun,
    // so compare it for equality only.
    ++generation;
  }

  float tileWorld() const { return settings.tileSize * settings.cellSize; }

  // Queues the carving of `box`; 0 when the tile cache is full.
  dtObstacleRef AddCarve(const ObstacleBox& box) {
    // Grown by the agent radius (carved areas are not eroded) and reaching down past a step, so
    // that a box standing on the floor always meets it.
    const NavMeshSettings& s = settings;
    // Centre and half height change together so that the top stays and only the bottom drops by
    // agentMaxClimb. Centre 1, half height 1 and climb 0.4 give 0.8 and 1.2: the box spans -0.4 to
    // 2 instead of 0 to 2.
    float center[3] = {box.center.x, box.center.y - s.agentMaxClimb * 0.5f, box.center.z};
    // The absolute values keep a negative half extent from shrinking the box when the radius is
    // added.
    float half[3] = {std::abs(box.halfExtents.x) + s.agentRadius,
                     std::abs(box.halfExtents.y) + s.agentMaxClimb * 0.5f,
                     std::abs(box.halfExtents.z) + s.agentRadius};
    dtObstacleRef ref = 0;
    dtStatus status = tileCache->addBoxObstacle(center, half, box.yawDegrees * kDeg2Rad, &ref);
    if (dtStatusDetail(status, DT_BUFFER_TOO_SMALL)) {
      // Too many changes waiting: carry them out first.
      ProcessChanges();
      status = tileCache->addBoxObstacle(center, half, box.yawDegrees * kDeg2Rad, &ref);
    }
    // A full obstacle table is a different error from a full queue, so it is not retried and ends
    // here as 0.
    return dtStatusSucceed(status) ? ref : 0;
  }

  void RemoveCarve(dtObstacleRef ref) {
    // Removals share the queue with additions. One dropped because the queue was full would leave
    // its hole in the mesh, so it is sent again after the queue is emptied.
    if (dtStatusDetail(tileCache->removeObstacle(ref), DT_BUFFER_TOO_SMALL)) {
      ProcessChanges();
      tileCache->removeObstacle(ref);
    }
  }

  void ProcessChanges() {
    // Each call takes the queued obstacle changes, then re-builds one tile. A tile re-tiled since
    // an obstacle was cut reports a stale reference, which is harmless.
    bool upToDate = false;
    // The guard ends the loop even if the cache does not report that it is up to date.
    for (int guard = tileCache->getTileCount() + kMaxObstacles; !upToDate && guard > 0; --guard) {
      dtStatus status = tileCache->update(0, mesh.get(), &upToDate);
      if (dtStatusFailed(status) && !dtStatusDetail(status, DT_INVALID_PARAM))
        Log::Error("Navigation: re-building a tile failed");
    }
  }

  // Converts the settings from world units to the cell counts Recast works in. Only bmin is filled
  // in; BuildTileLayers sets the real bounds of a tile.
  rcConfig TileConfig(const float* origin) const {
    const NavMeshSettings& s = settings;
    rcConfig cfg{};
    cfg.cs = s.cellSize;
    cfg.ch = s.cellHeight;
    cfg.walkableSlopeAngle = s.agentMaxSlope;
    // Height and radius round up and climb rounds down, so that voxel rounding does not let an
    // agent through a gap too low or narrow, or up a step too high. A radius of 0.5 in cells of
    // 0.15 is 3.33, thus 4 cells.
    cfg.walkableHeight = static_cast<int>(std::ceil(s.agentHeight / s.cellHeight));
    cfg.walkableClimb = static_cast<int>(std::floor(s.agentMaxClimb / s.cellHeight));
    cfg.walkableRadius = static_cast<int>(std::ceil(s.agentRadius / s.cellSize));
    cfg.maxEdgeLen = static_cast<int>(12 / s.cellSize);
    cfg.maxSimplificationError = 1.3f;
    cfg.minRegionArea = 8 * 8;
    cfg.mergeRegionArea = 20 * 20;
    cfg.maxVertsPerPoly = 6;
    cfg.tileSize = s.tileSize;
    // The extra ring lets erosion near the tile's edge see walls that stand in the neighbouring
    // tile. With a walkable radius of 4 cells the border is 7, and a tile of 48 cells is
    // rasterised 62 wide.
    cfg.borderSize = cfg.walkableRadius + 3;
    cfg.width = cfg.tileSize + cfg.borderSize * 2;
    cfg.height = cfg.tileSize + cfg.borderSize * 2;
    dtVcopy(cfg.bmin, origin);
    return cfg;
  }

  // Rasterises the triangles around tile (tx, ty) into compressed layers of the tile cache.
  bool BuildTileLayers(rcContext& ctx, const TriangleSoup& soup, const float* meshMin, const float* meshMax,
                       int tx, int ty) {
    const float tileWorld = settings.tileSize * settings.cellSize;
    rcConfig cfg = TileConfig(meshMin);
    // The tile's own square plus the border on either side. For tiles of 7.2 and a border of 7
    // cells of 0.15, tile 1 reads from 7.2 - 1.05 = 6.15 to 14.4 + 1.05 = 15.45 past the grid
    // origin.
    cfg.bmin[0] = meshMin[0] + tx * tileWorld - cfg.borderSize * cfg.cs;
    cfg.bmin[2] = meshMin[2] + ty * tileWorld - cfg.borderSize * cfg.cs;
    cfg.bmin[1] = meshMin[1];
    cfg.bmax[0] = meshMin[0] + (tx + 1) * tileWorld + cfg.borderSize * cfg.cs;
    cfg.bmax[2] = meshMin[2] + (ty + 1) * tileWorld + cfg.borderSize * cfg.cs;
    cfg.bmax[1] = meshMax[1];

    tileTris.clear();
    // Picks by bounding rectangle, so a triangle may be taken without touching the tile;
    // rasterising clips it. The indices still point into the whole soup's vertices.
    for (size_t t = 0; t < soup.triMinX.size(); ++t)
      if (soup.triMaxX[t] >= cfg.bmin[0] && soup.triMinX[t] <= cfg.bmax[0] &&
          soup.triMaxZ[t] >= cfg.bmin[2] && soup.triMinZ[t] <= cfg.bmax[2])
        tileTris.insert(tileTris.end(), soup.geometry.indices.begin() + 3 * t,
                        soup.geometry.indices.begin() + 3 * t + 3);
    // A grid cell without triangles is a gap in the floor, not a failure; it gets no layers.
    if (tileTris.empty()) return true;
    const int triCount = static_cast<int>(tileTris.size() / 3);
    const int vertCount = static_cast<int>(soup.verts.size() / 3);
    // Area 0 means not walkable. The marking below raises only triangles within the slope limit;
    // steeper ones are still rasterised and block the way.
    tileAreas.assign(triCount, 0);

    // These are raw allocations, so nothing may return before the frees at the end; failures
    // travel through ok instead.
    rcHeightfield* solid = rcAllocHeightfield();
    rcCompactHeightfield* chf = rcAllocCompactHeightfield();
    rcHeightfieldLayerSet* layers = rcAllocHeightfieldLayerSet();
    bool ok = solid && chf && layers &&
              rcCreateHeightfield(&ctx, *solid, cfg.width, cfg.height, cfg.bmin, cfg.bmax, cfg.cs, cfg.ch);
    if (ok) {
      rcMarkWalkableTriangles(&ctx, cfg.walkableSlopeAngle, soup.verts.data(), vertCount, tileTris.data(),
                              triCount, tileAreas.data());
      ok = rcRasterizeTriangles(&ctx, soup.verts.data(), vertCount, tileTris.data(), tileAreas.data(),
                                triCount, *solid, cfg.walkableClimb);
    }
    if (ok) {
      // Low steps are opened first, so that the ledge and head room filters also judge the spans
      // just opened.
      rcFilterLowHangingWalkableObstacles(&ctx, cfg.walkableClimb, *solid);
      rcFilterLedgeSpans(&ctx, cfg.walkableHeight, cfg.walkableClimb, *solid);
      rcFilterWalkableLowHeightSpans(&ctx, cfg.walkableHeight, *solid);
      // Erosion moves the walkable edge in by the agent's radius, so paths can treat the agent as
      // a point. Floors above one another then become separate layers, with the border cut off.
      ok = rcBuildCompactHeightfield(&ctx, cfg.walkableHeight, cfg.walkableClimb, *solid, *chf) &&
           rcErodeWalkableArea(&ctx, cfg.walkableRadius, *chf) &&
           rcBuildHeightfieldLayers(&ctx, *chf, cfg.borderSize, cfg.walkableHeight, *layers);
    }
    if (ok) {
      const int count = std::min(layers->nlayers, kMaxLayersPerTile);
      if (layers->nlayers > kMaxLayersPerTile)
        Log::Warning("Navigation: tile {},{} has {} floor layers; only {} are kept", tx, ty, layers->nlayers,
                     kMaxLayersPerTile);
      for (int i = 0; i < count && ok; ++i) {
        const rcHeightfieldLayer& layer = layers->layers[i];
        dtTileCacheLayerHeader header{};
        header.magic = DT_TILECACHE_MAGIC;
        header.version = DT_TILECACHE_VERSION;
        header.tx = tx;
        header.ty = ty;
        // Tells apart layers at the same tx and ty. The cache refuses a tile whose place is taken,
        // which is why RebuildArea removes the old ones first.
        header.tlayer = i;
        dtVcopy(header.bmin, layer.bmin);
        dtVcopy(header.bmax, layer.bmax);
        // The header stores cell counts in bytes; Build's limit of 255 cells per tile keeps this
        // cast from losing bits.
        header.width = static_cast<unsigned char>(layer.width);
        header.height = static_cast<unsigned char>(layer.height);
        header.minx = static_cast<unsigned char>(layer.minx);
        header.maxx = static_cast<unsigned char>(layer.maxx);
        header.miny = static_cast<unsigned char>(layer.miny);
        header.maxy = static_cast<unsigned char>(layer.maxy);
        header.hmin = static_cast<unsigned short>(layer.hmin);
        header.hmax = static_cast<unsigned short>(layer.hmax);
        unsigned char* data = nullptr;
        int size = 0;
        // Once added, the data belongs to the cache, which frees it with the tile. If adding fails
        // it is still ours and is freed below.
        ok = dtStatusSucceed(dtBuildTileCacheLayer(&compressor, &header, layer.heights, layer.areas,
                                                   layer.cons, &data, &size)) &&
             dtStatusSucceed(tileCache->addTile(data, size, DT_COMPRESSEDTILE_FREE_DATA, nullptr));
        if (!ok) dtFree(data);
      }
    }
    rcFreeHeightfieldLayerSet(layers);
    rcFreeCompactHeightfield(chf);
    rcFreeHeightField(solid);
    return ok;
  }
};

// Appends three vertices of its own per triangle, shared with no other, and keeps the given
// winding, which decides whether the floor faces up.
void NavGeometry::AddTriangle(Vec3 a, Vec3 b, Vec3 c) {
  int base = static_cast<int>(vertices.size());
  vertices.insert(vertices.end(), {a, b, c});
  indices.insert(indices.end(), {base, base + 1, base + 2});
}

void NavGeometry::AddBox(const Mat4& boxToWorld, Vec3 center, Vec3 h) {
  int base = static_cast<int>(vertices.size());
  for (int i = 0; i < 8; ++i) {
    // The bits of i choose the signs: i = 5 (1 + 4) is the corner +x, -y, +z.
    Vec3 corner{i & 1 ? h.x : -h.x, i & 2 ? h.y : -h.y, i & 4 ? h.z : -h.z};
    vertices.push_back(boxToWorld.MultiplyPoint(center + corner));
  }
  // Corner bits: 1 = +x, 2 = +y, 4 = +z. Each face as two triangles facing out.
  static constexpr int kFaces[6][4] = {{0, 4, 6, 2}, {1, 3, 7, 5}, {0, 1, 5, 4},
                                       {2, 6, 7, 3}, {0, 2, 3, 1}, {4, 5, 7, 6}};
  // A mirroring transform turns the faces inside out.
  Vec3 x = boxToWorld.MultiplyVector({1, 0, 0}), y = boxToWorld.MultiplyVector({0, 1, 0}),
       z = boxToWorld.MultiplyVector({0, 0, 1});
  // The sign of the triple product tells handedness. Scaling x by -1 gives x cross y = -z, and its
  // dot product with z is -1: mirrored.
  const bool mirrored = Dot(Cross(x, y), z) < 0;
  // The winding matters for the top, which has to face up to be walkable: for 2, 6, 7 the edges
  // are +z and +x+z, and their cross product points to +y.
  for (const auto& f : kFaces) {
    int a = base + f[0], b = base + f[1], c = base + f[2], d = base + f[3];
    if (mirrored)
      indices.insert(indices.end(), {a, c, b, a, d, c});
    else
      indices.insert(indices.end(), {a, b, c, a, c, d});
  }
}

// Starts at the second corner, so a path with no corners or one has length 0.
float NavPath::Length() const {
  float length = 0;
  for (size_t i = 1; i < corners.size(); ++i) length += Distance(corners[i - 1], corners[i]);
  return length;
}

NavMeshData::NavMeshData() : impl_(std::make_unique<Impl>()) {}
// Members declared last are destroyed first, so Reset drops the tile cache here while the
// allocator and compressor it points to still exist.
NavMeshData::~NavMeshData() { impl_->Reset(); }

void NavMeshData::Clear() { impl_->Reset(); }
bool NavMeshData::empty() const { return !impl_->mesh; }
const NavMeshSettings& NavMeshData::settings() const { return impl_->settings; }
std::uint32_t NavMeshData::generation() const { return impl_->generation; }

bool NavMeshData::Build(const NavGeometry& geometry, const NavMeshSettings& settings) {
  Impl& d = *impl_;
  // Comes before the checks, so a refused bake also leaves an empty mesh instead of the previous
  // one.
  d.Reset();
  d.settings = settings;
  if (geometry.empty()) return false;
  if (!ValidGeometry(geometry)) {
    Log::Error("Navigation: the bake geometry has broken triangles; nothing is baked");
    return false;
  }
  const int vertexCount = static_cast<int>(geometry.vertices.size());
  // Written as a negated comparison so that NaN is refused too.
  if (!(settings.cellSize > 0) || !(settings.cellHeight > 0) || settings.tileSize < 8 ||
      settings.tileSize > 255) {
    Log::Error("Navigation: cell sizes must be positive and tiles 8 to 255 cells wide");
    return false;
  }

  TriangleSoup soup(geometry);
  float meshMin[3], meshMax[3];
  rcCalcBounds(soup.verts.data(), vertexCount, meshMin, meshMax);
  const float tileWorld = settings.tileSize * settings.cellSize;
  // Rounds up to cover the far edge: 20 units over tiles of 7.2 is 2.78, thus 3 tiles. Geometry
  // without extent along x still gets one.
  const int tilesX = std::max(1, static_cast<int>(std::ceil((meshMax[0] - meshMin[0]) / tileWorld)));
  const int tilesZ = std::max(1, static_cast<int>(std::ceil((meshMax[2] - meshMin[2]) / tileWorld)));

  // The agent sizes here are in world units, unlike the cell counts in rcConfig. Origin and cell
  // sizes must match those of the layers and the mesh, or tiles would land in the wrong place.
  dtTileCacheParams tc{};
  dtVcopy(tc.orig, meshMin);
  tc.cs = settings.cellSize;
  tc.ch = settings.cellHeight;
  tc.width = settings.tileSize;
  tc.height = settings.tileSize;
  tc.walkableHeight = settings.agentHeight;
  tc.walkableRadius = settings.agentRadius;
  tc.walkableClimb = settings.agentMaxClimb;
  tc.maxSimplificationError = 1.3f;
  tc.maxTiles = tilesX * tilesZ * kMaxLayersPerTile;
  tc.maxObstacles = kMaxObstacles;

  // Polygon references are 32 bits: tile bits + polygon bits leave at least 10 for the salt.
  const unsigned tileBits = Log2(NextPow2(static_cast<unsigned>(tc.maxTiles)));
  // At 20 tile bits 2 are left for polygons. More would leave too few, and past 22 the unsigned
  // subtraction below would wrap.
  if (tileBits > 20) {
    Log::Error("Navigation: {} x {} tiles are too many; use larger tiles", tilesX, tilesZ);
    return false;
  }
  dtNavMeshParams params{};
  dtVcopy(params.orig, meshMin);
  params.tileWidth = tileWorld;
  params.tileHeight = tileWorld;
  params.maxTiles = 1 << tileBits;
  // A grid of 3 x 3 tiles has 72 layers, thus 7 tile bits; min(15, 14) allows 16384 polygons per
  // tile and leaves 11 bits of salt.
  params.maxPolys = 1 << std::min(22u - tileBits, 14u);

  d.tileCache.reset(dtAllocTileCache());
  d.mesh.reset(dtAllocNavMesh());
  d.query.reset(dtAllocNavMeshQuery());
  // The order counts: the query is set up on a mesh that is already initialised. Its 2048 search
  // nodes limit how far findPath can explore before it settles for a partial path.
  bool ok = d.tileCache && d.mesh && d.query &&
            dtStatusSucceed(d.tileCache->init(&tc, &d.allocator, &d.compressor, &d.meshProcess)) &&
            dtStatusSucceed(d.mesh->init(&params)) && dtStatusSucceed(d.query->init(d.mesh.get(), 2048));
  rcContext ctx(false);
  for (int ty = 0; ok && ty < tilesZ; ++ty)
    for (int tx = 0; ok && tx < tilesX; ++tx) ok = d.BuildTileLayers(ctx, soup, meshMin, meshMax, tx, ty);
  for (int ty = 0; ok && ty < tilesZ; ++ty)
    for (int tx = 0; ok && tx < tilesX; ++tx)
      ok = dtStatusSucceed(d.tileCache->buildNavMeshTilesAt(tx, ty, d.mesh.get()));
  if (!ok) {
    Log::Error("Navigation: baking failed");
    d.Reset();
    return false;
  }
  int polys = 0;
  const dtNavMesh& mesh = *d.mesh;
  // Slots without a header are unused. Tiles can build without error and still hold no polygon, so
  // success is judged by this count.
  for (int i = 0; i < mesh.getMaxTiles(); ++i)
    if (const dtMeshTile* tile = mesh.getTile(i); tile && tile->header) polys += tile->header->polyCount;
  if (polys == 0) {
    Log::Warning("Navigation: nothing walkable in the bake geometry");
    d.Reset();
    return false;
  }
  // Recorded only for a good bake. RebuildArea places new tiles by this origin and these counts,
  // not by the bounds of its own geometry.
  dtVcopy(d.gridMin, meshMin);
  dtVcopy(d.gridMax, meshMax);
  d.tilesX = tilesX;
  d.tilesZ = tilesZ;
  return true;
}

ObstacleId NavMeshData::AddObstacle(const ObstacleBox& box) {
  Impl& d = *impl_;
  if (!d.tileCache) return kNoObstacle;
  // Carves before taking an id, so a failure uses up no slot.
  dtObstacleRef ref = d.AddCarve(box);
  if (!ref) {
    Log::Error("Navigation: no room for another obstacle ({} at most)", kMaxObstacles);
    return kNoObstacle;
  }
  ObstacleId id;
  if (!d.freeObstacleIds.empty()) {
    // With ids 1, 2 and 3 given out and 2 removed, the next obstacle becomes 2 and its ref goes
    // into slot 1.
    id = d.freeObstacleIds.back();
    d.freeObstacleIds.pop_back();
    d.obstacles[id - 1] = ref;
    d.obstacleBoxes[id - 1] = box;
  } else {
    d.obstacles.push_back(ref);
    d.obstacleBoxes.push_back(box);
    id = static_cast<ObstacleId>(d.obstacles.size());
  }
  return id;
}

void NavMeshData::RemoveObstacle(ObstacleId id) {
  Impl& d = *impl_;
  // Unknown ids and ids already removed are ignored. Without the check for 0, a second removal
  // would put the id on the free list twice and two boxes would share it.
  if (!d.tileCache || id == kNoObstacle || id > d.obstacles.size() || d.obstacles[id - 1] == 0) return;
  d.RemoveCarve(d.obstacles[id - 1]);
  d.obstacles[id - 1] = 0;
  d.freeObstacleIds.push_back(id);
}

// Runs until the queued changes are done, not one tile per call.
void NavMeshData::Update() {
  if (impl_->tileCache) impl_->ProcessChanges();
}

bool NavMeshData::RebuildArea(const NavGeometry& geometry, Vec3 areaMin, Vec3 areaMax) {
  Impl& d = *impl_;
  if (!d.mesh || !ValidGeometry(geometry)) return false;
  TriangleSoup soup(geometry);
  float meshMin[3], meshMax[3];
  rcCalcBounds(soup.verts.data(), static_cast<int>(geometry.vertices.size()), meshMin, meshMax);
  const float tile = d.tileWorld();
  // Absorbs rounding, so that geometry ending exactly at the baked edge is not refused.
  const float eps = 1e-3f;
  // The tile grid is fixed at the bake; geometry reaching beyond it needs a new bake.
  if (meshMin[0] < d.gridMin[0] - eps || meshMin[2] < d.gridMin[2] - eps || meshMin[1] < d.gridMin[1] - eps ||
      meshMax[0] > d.gridMin[0] + d.tilesX * tile + eps ||
      meshMax[2] > d.gridMin[2] + d.tilesZ * tile + eps || meshMax[1] > d.gridMax[1] + eps)
    return false;

  // A tile's build reads triangles up to its border away.
  const rcConfig cfg = d.TileConfig(d.gridMin);
  const float reach = cfg.borderSize * cfg.cs;
  auto tileOf = [&](float v, float origin, int count) {
    // Clamped so that an area reaching past the grid still gives valid tile numbers.
    return std::clamp(static_cast<int>(std::floor((v - origin) / tile)), 0, count - 1);
  };
  // An area starting 8 units from the origin lies in tile 1 of 7.2, but with a reach of 1.05 it
  // starts at 6.95, so tile 0, whose border reads it, is re-built as well.
  const int x0 = tileOf(areaMin.x - reach, d.gridMin[0], d.tilesX),
            x1 = tileOf(areaMax.x + reach, d.gridMin[0], d.tilesX);
  const int z0 = tileOf(areaMin.z - reach, d.gridMin[2], d.tilesZ),
            z1 = tileOf(areaMax.z + reach, d.gridMin[2], d.tilesZ);

  rcContext ctx(false);
  for (int tz = z0; tz <= z1; ++tz)
    for (int tx = x0; tx <= x1; ++tx) {
      dtCompressedTileRef layers[kMaxLayersPerTile];
      const int layerCount = d.tileCache->getTilesAt(tx, tz, layers, kMaxLayersPerTile);
      // Old layers and mesh tiles both go first. The new build may have fewer layers, and the
      // polygons of one that vanished would otherwise stay.
      for (int i = 0; i < layerCount; ++i) d.tileCache->removeTile(layers[i], nullptr, nullptr);
      const dtMeshTile* tiles[kMaxLayersPerTile];
      const int tileCount = d.mesh->getTilesAt(tx, tz, tiles, kMaxLayersPerTile);
      for (int i = 0; i < tileCount; ++i) d.mesh->removeTile(d.mesh->getTileRef(tiles[i]), nullptr, nullptr);
      // On false some tiles of the area may already be removed or replaced, so the caller has to
      // bake anew.
      if (!d.BuildTileLayers(ctx, soup, d.gridMin, d.gridMax, tx, tz) ||
          dtStatusFailed(d.tileCache->buildNavMeshTilesAt(tx, tz, d.mesh.get())))
        return false;
    }

  // Obstacles were cut into the old tiles only: cut those over the new ones again.
  const float minX = d.gridMin[0] + x0 * tile, maxX = d.gridMin[0] + (x1 + 1) * tile;
  const float minZ = d.gridMin[2] + z0 * tile, maxZ = d.gridMin[2] + (z1 + 1) * tile;
  for (size_t i = 0; i < d.obstacles.size(); ++i) {
    if (!d.obstacles[i]) continue;
    const ObstacleBox& box = d.obstacleBoxes[i];
    // A turned box stays within the circle around its longest half side.
    const float r = std::hypot(box.halfExtents.x, box.halfExtents.z) + d.settings.agentRadius;
    // Skips obstacles clear of the re-built rectangle; their holes are in tiles that were not
    // touched.
    if (box.center.x + r < minX || box.center.x - r > maxX || box.center.z + r < minZ ||
        box.center.z - r > maxZ)
      continue;
    // The cache lists the tiles an obstacle touches by reference, and those of the replaced tiles
    // are stale. Adding it anew finds the new tiles; the id stays the same and only the ref in its
    // slot changes.
    d.RemoveCarve(d.obstacles[i]);
    d.obstacles[i] = d.AddCarve(box);
  }
  d.ProcessChanges();
  return true;
}

std::optional<Vec3> NavMeshData::SamplePosition(Vec3 position, float maxDistance) const {
  const Impl& d = *impl_;
  if (!d.query || !(maxDistance > 0)) return std::nullopt;
  const float extents[3] = {maxDistance, maxDistance, maxDistance};
  const float p[3] = {position.x, position.y, position.z};
  dtPolyRef ref = 0;
  float nearest[3];
  if (dtStatusFailed(d.query->findNearestPoly(p, extents, &d.filter, &ref, nearest)) || !ref)
    return std::nullopt;
  Vec3 found{nearest[0], nearest[1], nearest[2]};
  // The search covers a box, whose corners lie farther away than maxDistance. With 2, a point
  // offset by 1.5 along x and z is found but is 2.12 away, so it is refused.
  if (Distance(found, position) > maxDistance) return std::nullopt;
  return found;
}

NavPath NavMeshData::CalculatePath(Vec3 from, Vec3 to) const {
  // Const stops at the pointer: the query, pathPolys and cornerPoints are written here, so two
  // calls at once on one object would disturb each other.
  Impl& d = *impl_;
  NavPath path;
  if (!d.query) return path;
  const float start[3] = {from.x, from.y, from.z}, end[3] = {to.x, to.y, to.z};
  dtPolyRef startRef = 0, endRef = 0;
  float startPos[3], endPos[3];
  d.query->findNearestPoly(start, kPathSearchExtents, &d.filter, &startRef, startPos);
  d.query->findNearestPoly(end, kPathSearchExtents, &d.filter, &endRef, endPos);
  // A ref still 0 means there is no mesh within reach of that point; the path stays Invalid.
  if (!startRef || !endRef) return path;
  int polyCount = 0;
  dtStatus status = d.query->findPath(startRef, endRef, startPos, endPos, &d.filter, d.pathPolys.data(),
                                      &polyCount, kMaxPathPolys);
  if (dtStatusFailed(status) || polyCount == 0) return path;
  // When the goal cannot be reached, findPath returns the way to the polygon nearest to it, so a
  // last polygon other than endRef marks a partial path.
  bool partial = d.pathPolys[polyCount - 1] != endRef;
  // Moves the end onto the last polygon reached, so that the corners stop there and not at the
  // unreachable goal.
  if (partial) d.query->closestPointOnPoly(d.pathPolys[polyCount - 1], endPos, endPos, nullptr);
  int cornerCount = 0;
  if (dtStatusFailed(d.query->findStraightPath(startPos, endPos, d.pathPolys.data(), polyCount,
                                               d.cornerPoints.data(), nullptr, nullptr, &cornerCount,
                                               kMaxCorners)))
    return path;
  // Set only once corners exist, so each earlier return hands back Invalid with no corners.
  path.status = partial ? PathStatus::Partial : PathStatus::Complete;
  for (int i = 0; i < cornerCount; ++i)
    path.corners.push_back({d.cornerPoints[3 * i], d.cornerPoints[3 * i + 1], d.cornerPoints[3 * i + 2]});
  return path;
}

// The mesh stays owned by data: the pointer is null before a bake and dangles after the next Build
// or Clear, which a changed generation reveals.
dtNavMesh* DetourAccess::Mesh(NavMeshData& data) { return data.impl_->mesh.get(); }
const dtQueryFilter& DetourAccess::Filter(const NavMeshData& data) { return data.impl_->filter; }

}  // namespace engine::nav
