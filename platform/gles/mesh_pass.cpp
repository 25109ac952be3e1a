/*
 * Draws the scene's meshes in three passes: shadow casters, opaque and blended. The last two share
 * one path: Collect() culls the items and records draws, Submit() uploads their matrices and
 * merges equal neighbours into instanced calls, and Use() sets up the program and material for
 * each. DrawShadowCasters() also fills reach_, which AddDraw() asks where shadows can fall, so it
 * has to run before the other passes of a frame with shadows. The draw list and the instance
 * buffer are refilled by each pass. Draws point at the matrices inside the frame's items, so the
 * frame contents must outlive the pass.
 */
#include "platform/gles/mesh_pass.h"

#include <algorithm>

#include "platform/gles/shader_sources.h"

namespace tr::gl {

MeshPass::MeshPass() {
    draws_.reserve(1024);
    groups_.reserve(256);
    instances_.reserve(1024);
}

MeshPass::~MeshPass() {
    if (instance_buffer_) glDeleteBuffers(1, &instance_buffer_);
    if (white_texture_) glDeleteTextures(1, &white_texture_);
}

// Builds one variant of the mesh shader, chosen by defines, and looks up its uniforms. Plain gets
// no texture define, textured gets TEXTURED, and the footprint kind gets that plus its tap count,
// such as FOOTPRINT_TAPS 4 when taps_ is 4. On success the new program is left in use.
bool MeshPass::BuildProgram(Program& p, int texturing, bool shadows, std::string& error) {
    std::string defines;
    if (texturing != kPlain) defines += "#define TEXTURED 1\n";
    if (texturing == kAlongFootprint)
        defines += "#define FOOTPRINT_TAPS " + std::to_string(taps_) + "\n";
    if (shadows) defines += "#define SHADOWS 1\n";
    if (!p.program.Build(shaders::kMeshVertex, shaders::kMeshFragment, defines, error))
        return false;
    const ShaderProgram& s = p.program;
    p.viewProj = s.Uniform("uViewProj");
    p.cameraPos = s.Uniform("uCameraPos");
    p.lightDir = s.Uniform("uLightDir");
    p.lightColor = s.Uniform("uLightColor");
    p.ambient = s.Uniform("uAmbient");
    p.lit = s.Uniform("uLit");
    p.uvScale = s.Uniform("uUVScale");
    p.fog = s.Uniform("uFog");
    p.shadowMatrix = s.Uniform("uShadowMatrix");
    p.color = s.Uniform("uColor");
    p.emission = s.Uniform("uEmission");
    p.fogColor = s.Uniform("uFogColor");
    p.veil = s.Uniform("uVeil");
    p.texture = s.Uniform("uTexture");
    p.shadowMap = s.Uniform("uShadowMap");
    s.Use();
    // Sampler units are set once, since a program keeps its uniforms: the material's texture on
    // unit 0, the shadow map on unit 1. Use() and Submit() bind to the same units.
    glUniform1i(p.texture, 0);
    glUniform1i(p.shadowMap, 1);
    return true;
}

bool MeshPass::Init(std::string& error) {
    // Four variants are built up front; the footprint ones wait until Use() first needs them.
    for (int t : {kPlain, kTextured})
        for (int s = 0; s < 2; ++s)
            if (!BuildProgram(programs_[t][s], t, s == 1, error)) return false;
    if (!depth_.Build(shaders::kDepthVertex, shaders::kDepthFragment, "", error)) return false;
    depth_view_proj_ = depth_.Uniform("uViewProj");
    glGenBuffers(1, &instance_buffer_);
    glGenTextures(1, &white_texture_);
    glBindTexture(GL_TEXTURE_2D, white_texture_);
    const uint8_t white[4] = {255, 255, 255, 255};
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, white);
    // The default minifying filter expects mipmaps, and without them this texture would be
    // incomplete and read as black.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    return true;
}

// Records one visible piece, either a whole mesh or a cluster, or lengthens the previous draw by
// it. The centre, extent and triangles are in world space; a whole mesh passes no triangles.
void MeshPass::AddDraw(const Material* m, const GpuMesh* gpu, const MeshItem& item, GLsizei first,
                       GLsizei count, const Vec3& center, const Vec3& extent,
                       const Vec3 (*triangles)[3], int triangle_count, const ViewParams& view,
                       const LightParams& light) {
    // Depth is measured along the view direction, not as distance: looking down +z from the
    // origin, a piece at (30, 0, 40) has depth 40, not 50.
    const float depth = glm::dot(center - view.cameraPos, view.cameraForward);
    // Only what lies under a caster does the shadow lookups, and only where on screen a
    // caster's column along the light meets it.
    PixelRect rect;
    // A piece that fails these tests keeps the default rectangle, which must count as empty for it
    // to be drawn without shadow lookups.
    if (light.shadows && m->lit && item.renderer->receiveShadows &&
        reach_.UnderCaster(center, extent))
        rect = reach_.OnScreen(center, extent, triangles, triangle_count, view.viewProj, view.width,
                               view.height);
    bool shadowed = !rect.Empty();
    // A big opaque mesh does the lookups in runs of its own, each only inside its rectangle
    // on screen, drawn before the mesh; the mesh is then drawn without them.
    if (shadowed && !gpu->clusters.empty() && m->blend == BlendMode::Opaque && item.alpha >= 1) {
        AddShadowRun(m, gpu, item.model, first, count, rect, view);
        // Cleared before the joining test, so a shadowed cluster can still join its unshadowed
        // neighbours in one long draw.
        shadowed = false;
    }
    // A cluster that continues the previous one of its mesh, drawn alike, joins its draw.
    if (!draws_.empty()) {
        // Clusters arrive in index order, so one with first 12 joins a draw of first 0 and count
        // 12, making count 24. A culled cluster leaves a gap and a new draw begins. Models are
        // compared by address, which keeps separate items apart. The joined draw takes the nearer
        // depth.
        Draw& last = draws_.back();
        if (last.model == &item.model && last.mesh == gpu && last.shadowed == shadowed &&
            last.alpha == item.alpha && last.first + last.count == first) {
            last.count += count;
            last.depth = std::min(last.depth, depth);
            return;
        }
    }
    draws_.push_back(
        {m, gpu, &item.model, first, count, depth, shadowed, item.renderer->drawLast, item.alpha});
}

// Adds a cluster to the shadowed runs, which Submit() draws inside their screen rectangles.
// Joining two runs may waste up to a fiftieth of the screen: at 720 by 1280 that is 18432 pixels.
// Two 100 by 100 rectangles with 100 pixels between them cover 30000 together, under 38432, and
// join; with 300 between them they cover 50000 and stay apart.
void MeshPass::AddShadowRun(const Material* m, const GpuMesh* gpu, const Mat4& model, GLsizei first,
                            GLsizei count, const PixelRect& rect, const ViewParams& view) {
    if (!shadow_runs_.empty()) {
        ShadowRun& last = shadow_runs_.back();
        PixelRect both = last.rect;
        both.Add(rect);
        // Neighbours join while their rectangles do not grow much by it.
        if (last.model == &model && last.mesh == gpu && last.first + last.count == first &&
            both.Area() <= last.rect.Area() + rect.Area() + view.width * view.height / 50) {
            last.count += count;
            last.rect = both;
            return;
        }
    }
    shadow_runs_.push_back({m, gpu, &model, first, count, rect, false});
}

// Fills draws_ and shadow_runs_ for one pass and puts the draws in the order Submit() relies on.
void MeshPass::Collect(const FrameContents& frame, const ViewParams& view, bool blended,
                       MeshCache& meshes, const LightParams& light) {
    draws_.clear();
    shadow_runs_.clear();
    const Frustum frustum = Frustum::FromMatrix(view.viewProj);
    for (const MeshItem& item : frame.meshes) {
        // Only the first material is used. The test below compares the item's kind with the pass,
        // so each item belongs to exactly one of the opaque and blended passes.
        const Material* m = item.renderer->materials[0].get();
        // A see-through opaque mesh is drawn with the blended ones.
        if ((m->blend != BlendMode::Opaque || item.alpha < 1) != blended) continue;
        // Culling comes before the cache lookup, so a mesh is not uploaded for this pass until it
        // comes into view.
        if (!frustum.Intersects(item.center, item.extent)) continue;
        const GpuMesh* gpu = meshes.Get(*item.mesh);
        if (!gpu) continue;
        if (gpu->clusters.empty()) {
            AddDraw(m, gpu, item, 0, gpu->indexCount, item.center, item.extent, nullptr, 0, view,
                    light);
            continue;
        }
        static_assert(MeshCluster::kMaxTriangles <= ShadowReach::kMaxTriangles);
        for (const MeshCluster& cluster : gpu->clusters) {
            // Cluster bounds are in mesh space, unlike the item's, so they are moved to world
            // space before the same frustum test.
            Vec3 c, e;
            TransformBox(item.model, cluster.center, cluster.extent, c, e);
            if (!frustum.Intersects(c, e)) continue;
            Vec3 world[MeshCluster::kMaxTriangles][3];
            for (int k = 0; k < cluster.triangleCount; ++k)
                for (int j = 0; j < 3; ++j)
                    world[k][j] = Vec3(item.model * Vec4(cluster.triangles[k][j], 1));
            AddDraw(m, gpu, item, cluster.first, cluster.count, c, e, world, cluster.triangleCount,
                    view, light);
        }
    }
    if (blended) {
        // Farthest first, as blending needs. The stable sort keeps items of equal depth in frame
        // order.
        std::stable_sort(draws_.begin(), draws_.end(),
                         [](const Draw& a, const Draw& b) { return a.depth > b.depth; });
    } else {
        // Submit() merges only neighbours, so this order is there to bring draws with the same
        // shadowing, material, mesh and range together. Depth decides last; the nearest-first
        // order is made later, between groups.
        std::sort(draws_.begin(), draws_.end(), [](const Draw& a, const Draw& b) {
            const bool ta = Textured(*a.material), tb = Textured(*b.material);
            if (ta != tb) return ta < tb;
            if (a.shadowed != b.shadowed) return a.shadowed < b.shadowed;
            if (a.material != b.material) return a.material < b.material;
            if (a.mesh != b.mesh) return a.mesh < b.mesh;
            if (a.first != b.first) return a.first < b.first;
            return a.depth < b.depth;
        });
    }
}

// Puts the matrix of draws_[i] at slot i of the instance buffer. Batches find their matrices by
// draw index, so draws_ must be in its final order before this call.
size_t MeshPass::UploadInstances() {
    instances_.clear();
    for (const Draw& d : draws_) instances_.push_back(*d.model);
    glBindBuffer(GL_ARRAY_BUFFER, instance_buffer_);
    // The capacity grows to twice the need and never shrinks: 300 draws make room for 600
    // matrices, and a small first pass gets 256.
    if (instances_.size() > instance_capacity_)
        instance_capacity_ = std::max<size_t>(instances_.size() * 2, 256);
    // A fresh store each time: the GPU may still read the previous pass's matrices.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(instance_capacity_ * sizeof(Mat4)),
                 nullptr, GL_STREAM_DRAW);
    glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(instances_.size() * sizeof(Mat4)),
                    instances_.data());
    return instances_.size();
}

// Turns the collected draws into GL calls and returns how many it made. It leaves blending off,
// and depth writes and face culling on.
int MeshPass::Submit(const ViewParams& view, const LightParams& light, TextureCache& textures,
                     bool blended) {
    if (draws_.empty()) return 0;
    UploadInstances();
    // Runs of the same material and mesh become one instanced draw each. Opaque runs go
    // nearest first, so the depth test spares the pixels hidden behind them (the tunnel,
    // whose middle is far away, comes late), except those asked to come last.
    groups_.clear();
    // Each group is a stretch of equal neighbours, and the loop counts it up inside the min()
    // call. Materials A A B A with one mesh give three groups, of 2, 1 and 1 draws, so the
    // back-to-front order of a blended pass survives the merging.
    for (size_t i = 0; i < draws_.size();) {
        const Draw& d = draws_[i];
        Group g{i, 1, d.depth, d.last};
        while (i + g.count < draws_.size() && draws_[i + g.count].material == d.material &&
               draws_[i + g.count].mesh == d.mesh && draws_[i + g.count].first == d.first &&
               draws_[i + g.count].shadowed == d.shadowed && draws_[i + g.count].last == d.last &&
               draws_[i + g.count].alpha == d.alpha)
            g.nearest = std::min(g.nearest, draws_[i + g.count++].depth);
        groups_.push_back(g);
        i += g.count;
    }
    // The groups are sorted, not the draws, since moving a draw would part it from its matrix in
    // the buffer. Blended groups keep the order from Collect().
    if (!blended)
        std::stable_sort(groups_.begin(), groups_.end(), [](const Group& a, const Group& b) {
            if (a.last != b.last) return b.last;
            return a.nearest < b.nearest;
        });
    int calls = 0;
    // Programs remember their uniforms, but the camera and light may differ from the last pass, so
    // each program must be given them again.
    for (auto& row : prepared_)
        for (bool& p : row) p = false;
    if (light.shadows) {
        glActiveTexture(GL_TEXTURE1);
        glBindTexture(GL_TEXTURE_2D, light.shadowTexture);
    }
    for (const Group& g : groups_) {
        const Draw& d = draws_[g.first];
        const size_t n = g.count, i = g.first;
        const Material& m = *d.material;
        const int t = TexturingOf(m);
        // This mesh's shadowed runs come first; where they drew, the mesh then fails the
        // depth test (the same triangles at the same depth), so only the rest is shaded.
        bool retest = false;
        // The first group to reach a mesh and model draws all of that pair's runs, whatever range
        // it covers itself. Later groups find them marked as drawn and only take the stricter
        // depth test.
        for (ShadowRun& run : shadow_runs_) {
            if (run.mesh != d.mesh || run.model != d.model) continue;
            retest = true;
            if (run.drawn) continue;
            run.drawn = true;
            Use(TexturingOf(*run.material), 1, *run.material, view, light, textures);
            glDisable(GL_BLEND);
            glDepthMask(GL_TRUE);
            glEnable(GL_CULL_FACE);
            if (run.material->doubleSided) glDisable(GL_CULL_FACE);
            // The scissor confines the costly shadow lookups to the run's rectangle. It is
            // switched off again before the mesh itself, which may cover more.
            glEnable(GL_SCISSOR_TEST);
            glScissor(run.rect.x0, run.rect.y0, run.rect.x1 - run.rect.x0,
                      run.rect.y1 - run.rect.y0);
            MeshCache::BindInstances(*run.mesh, instance_buffer_, RunInstance(run) * sizeof(Mat4));
            DrawRange(*run.mesh, run.first, run.count, 1);
            glDisable(GL_SCISSOR_TEST);
            ++calls;
        }
        // Set up after the runs, because they leave their own program and material in place.
        Use(t, d.shadowed ? 1 : 0, m, view, light, textures, d.alpha);
        // A draw with alpha below 1 blends as Alpha whatever its material says, and like the other
        // blended ones writes no depth.
        switch (d.alpha < 1 ? BlendMode::Alpha : m.blend) {
            case BlendMode::Opaque:
                glDisable(GL_BLEND);
                glDepthMask(GL_TRUE);
                break;
            case BlendMode::Alpha:
                glEnable(GL_BLEND);
                // The alpha channel has its own factors so that an opaque target stays opaque:
                // half-transparent over 1 gives 0.5 + 0.5 = 1, where the colour factors would give
                // 0.25 + 0.5 = 0.75.
                glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE,
                                    GL_ONE_MINUS_SRC_ALPHA);
                glDepthMask(GL_FALSE);
                break;
            case BlendMode::Additive:
                glEnable(GL_BLEND);
                glBlendFunc(GL_SRC_ALPHA, GL_ONE);
                glDepthMask(GL_FALSE);
                break;
        }
        if (m.doubleSided)
            glDisable(GL_CULL_FACE);
        else
            glEnable(GL_CULL_FACE);
        // LESS turns away the equal depths that the runs left behind. LEQUAL returns right after
        // the draw, for the groups that follow.
        if (retest) glDepthFunc(GL_LESS);
        MeshCache::BindInstances(*d.mesh, instance_buffer_, i * sizeof(Mat4));
        DrawRange(*d.mesh, d.first, d.count, n);
        if (retest) glDepthFunc(GL_LEQUAL);
        ++calls;
        instances_drawn_ += n;
    }
    glBindVertexArray(0);
    // Depth writes must be back on before anyone clears the depth buffer, as the mask applies to
    // clears too.
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    glEnable(GL_CULL_FACE);
    return calls;
}

// GL wants the start as a byte offset: first 12 is byte 24 with 16-bit indices and byte 48 with
// 32-bit ones.
void MeshPass::DrawRange(const GpuMesh& mesh, GLsizei first, GLsizei count, size_t instances) {
    const size_t index_size = mesh.indexType == GL_UNSIGNED_SHORT ? 2 : 4;
    glDrawElementsInstanced(GL_TRIANGLES, count, mesh.indexType,
                            reinterpret_cast<const void*>(first * index_size),
                            static_cast<GLsizei>(instances));
}

// Finds the matrix slot for a run by its model's address. AddDraw() also records a draw with that
// same model for every run, so the search finds one.
size_t MeshPass::RunInstance(const ShadowRun& run) const {
    for (size_t i = 0; i < draws_.size(); ++i)
        if (draws_[i].model == run.model) return i;
    return 0;
}

// Footprint sampling is for textures that repeat and have mipmaps, the same ones whose detail
// TextureCache varies. Once its shader has been refused, those textures are drawn the ordinary
// way.
MeshPass::Texturing MeshPass::TexturingOf(const Material& m) const {
    if (!Textured(m)) return kPlain;
    if (taps_ <= 0 || footprint_refused_ || !m.texture->repeat || !m.texture->mipmaps)
        return kTextured;
    return kAlongFootprint;
}

// Makes a program current and loads what the next draw needs. Camera and light go in once per
// program and pass, material values on every call.
const MeshPass::Program& MeshPass::Use(int t, int s, const Material& m, const ViewParams& view,
                                       const LightParams& light, TextureCache& textures,
                                       float alpha) {
    if (t == kAlongFootprint && !footprint_built_) {
        // Only a level that asks for it pays for compiling it.
        footprint_built_ = true;
        // A refusal is not reported to the caller: the loop stops, this call falls back to the
        // plain textured program, and TexturingOf() no longer picks the footprint kind.
        std::string error;
        for (int shadowed = 0; shadowed < 2 && !footprint_refused_; ++shadowed)
            footprint_refused_ =
                !BuildProgram(programs_[kAlongFootprint][shadowed], t, shadowed == 1, error);
        if (footprint_refused_) t = kTextured;
    }
    const Program& p = programs_[t][s];
    p.program.Use();
    if (!prepared_[t][s]) {
        prepared_[t][s] = true;
        glUniformMatrix4fv(p.viewProj, 1, GL_FALSE, &view.viewProj[0][0]);
        glUniform3fv(p.cameraPos, 1, &view.cameraPos[0]);
        glUniform3fv(p.lightDir, 1, &light.direction[0]);
        glUniform3fv(p.lightColor, 1, &light.color[0]);
        glUniform3fv(p.ambient, 1, &light.ambient[0]);
        if (s) glUniformMatrix4fv(p.shadowMatrix, 1, GL_FALSE, &light.shadowMatrix[0][0]);
    }
    // The item's alpha scales the material's own: 0.8 at half alpha gives 0.4.
    const Vec4 colour(Vec3(m.color), m.color.w * alpha);
    glUniform4fv(p.color, 1, &colour[0]);
    glUniform3fv(p.emission, 1, &m.emission[0]);
    glUniform1f(p.lit, m.lit ? 1.0f : 0.0f);
    glUniform2fv(p.uvScale, 1, &m.textureScale[0]);
    const bool fog = light.fog && m.fog;
    // The shader receives the start and one over the span: fog from 100 to 300 is sent as 100 and
    // 0.005. The lower limit avoids dividing by zero when the two distances meet or are swapped.
    const float span = std::max(light.fogEnd - light.fogStart, 1e-3f);
    glUniform3f(p.fog, light.fogStart, 1.0f / span, fog ? 1.0f : 0.0f);
    // Additive materials fog towards black, since adding the fog colour would brighten what lies
    // behind them.
    const Vec3 fog_color = m.blend == BlendMode::Additive ? Vec3(0) : light.fogColor;
    glUniform3fv(p.fogColor, 1, &fog_color[0]);
    // Additive light is only dimmed: what it adds to is veiled already.
    const Vec3 veil_add = m.blend == BlendMode::Additive ? Vec3(0) : light.veil.add;
    glUniform4f(p.veil, veil_add.x, veil_add.y, veil_add.z, light.veil.keep);
    // Unit 0 must be active before the cache is asked, because Get() may bind a texture to upload
    // it and would otherwise replace the shadow map on unit 1.
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, t ? textures.Get(m.texture) : white_texture_);
    return p;
}

int MeshPass::DrawOpaque(const FrameContents& frame, const ViewParams& view,
                         const LightParams& light, MeshCache& meshes, TextureCache& textures) {
    Collect(frame, view, false, meshes, light);
    return Submit(view, light, textures, false);
}

// Has to follow DrawOpaque(), whose depth hides the blended meshes behind it. No shadow runs arise
// here, as AddDraw() makes them only for opaque, unfaded clusters.
int MeshPass::DrawBlended(const FrameContents& frame, const ViewParams& view,
                          const LightParams& light, MeshCache& meshes, TextureCache& textures) {
    Collect(frame, view, true, meshes, light);
    return Submit(view, light, textures, true);
}

// Draws the casters' depth as the light sees it and notes each one in reach_. It sets neither
// framebuffer nor viewport, so the caller has the shadow map bound beforehand.
int MeshPass::DrawShadowCasters(const FrameContents& frame, const Mat4& light_view_proj,
                                int map_size, MeshCache& meshes) {
    draws_.clear();
    reach_.Begin(light_view_proj);
    const Frustum box = Frustum::FromMatrix(light_view_proj);
    for (const MeshItem& item : frame.meshes) {
        const Material* m = item.renderer->materials[0].get();
        // Alpha is not looked at, so an opaque mesh that is being shown see-through still casts
        // its full shadow.
        if (!item.renderer->castShadows || m->blend != BlendMode::Opaque) continue;
        // Tested against the light's volume, not the camera's: a caster off screen can still
        // shadow something in view.
        if (!box.Intersects(item.center, item.extent)) continue;
        const GpuMesh* gpu = meshes.Get(*item.mesh);
        if (!gpu) continue;
        draws_.push_back({m, gpu, &item.model, 0, gpu->indexCount, 0, false, false, 1});
        const Mesh& mesh = **item.mesh;
        reach_.AddCaster(item.model, (mesh.boundsMin() + mesh.boundsMax()) * 0.5f,
                         (mesh.boundsMax() - mesh.boundsMin()) * 0.5f, map_size);
    }
    if (draws_.empty()) return 0;
    // Only depth is written, so materials do not matter, and instances of one mesh share a call
    // even when their materials differ.
    std::sort(draws_.begin(), draws_.end(),
              [](const Draw& a, const Draw& b) { return a.mesh < b.mesh; });
    UploadInstances();
    depth_.Use();
    glUniformMatrix4fv(depth_view_proj_, 1, GL_FALSE, &light_view_proj[0][0]);
    int calls = 0;
    for (size_t i = 0; i < draws_.size();) {
        size_t n = 1;
        while (i + n < draws_.size() && draws_[i + n].mesh == draws_[i].mesh) ++n;
        MeshCache::BindInstances(*draws_[i].mesh, instance_buffer_, i * sizeof(Mat4));
        glDrawElementsInstanced(GL_TRIANGLES, draws_[i].mesh->indexCount, draws_[i].mesh->indexType,
                                nullptr, static_cast<GLsizei>(n));
        ++calls;
        i += n;
    }
    glBindVertexArray(0);
    return calls;
}

}  // namespace tr::gl
