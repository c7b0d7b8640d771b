// The Metasequoia reader on a small model and on damaged ones, and model instances.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "platform/debug_text.h"
#include "platform/files.h"
#include "platform/gfx.h"
#include "platform/model.h"
#include "platform/mqo_reader.h"
#include "platform/platform.h"
#include "test_support.h"

namespace qv {
namespace {

// Two materials, a quad and a triangle, a hidden object and a chunk the reader skips.
const char* kFixture = R"(Metasequoia Document
Format Text Ver 1.0

Scene {
	pos 0.0000 0.0000 1500.0000
	dirlights 1 {
		light {
			dir 0.408 0.408 0.816
		}
	}
}
Material 2 {
	"grass" shader(3) col(0.500 1.000 0.500 1.000) dif(0.800) amb(0.600) emi(0.250) spc(0.000) power(5.00) tex("grass.png")
	"sky" col(0.2 0.4 1.0 0.5) emi(1.0)
}
Object "ground" {
	visible 15
	vertex 5 {
		-10.0 0.0 -10.0
		10.0 0.0 -10.0
		10.0 0.0 10.0
		-10.0 0.0 10.0
		0.0 5.0 0.0
	}
	face 3 {
		4 V(0 1 2 3) M(0) UV(0.0 0.0 1.0 0.0 1.0 1.0 0.0 1.0)
		3 V(0 1 4) M(1)
		2 V(0 4)
	}
}
Object "guide" {
	visible 0
	vertex 3 {
		0 0 0
		1 0 0
		0 1 0
	}
	face 1 {
		3 V(0 1 2)
	}
}
Eof
)";

TEST(MqoReader, ReadsMaterialsFacesAndUVs) {
  plat::detail::MqoModel m;
  std::string error;
  // The error is streamed so that a failure here names the line of the fixture. Later checks index
  // into the lists, which is why the sizes are asserted and not just expected.
  ASSERT_TRUE(plat::detail::ParseMqo(kFixture, m, error)) << error;
  ASSERT_EQ(m.materials.size(), 2u);
  EXPECT_EQ(m.materials[0].name, "grass");
  EXPECT_EQ(m.materials[0].texture, "grass.png");
  EXPECT_FLOAT_EQ(m.materials[0].col[0], 0.5f);
  EXPECT_FLOAT_EQ(m.materials[0].emi, 0.25f);
  EXPECT_FLOAT_EQ(m.materials[1].col[3], 0.5f);
  EXPECT_FLOAT_EQ(m.materials[1].dif, 0.8f);  // absent: the default
  EXPECT_TRUE(m.materials[1].texture.empty());
  // The quad splits in two, the line is not drawn, the hidden object is left out.
  ASSERT_EQ(m.triangles.size(), 3u);
  EXPECT_EQ(m.triangles[0].material, 0);
  EXPECT_EQ(m.triangles[2].material, 1);
  const plat::detail::MqoTriangle& second = m.triangles[1];  // corners 0, 2, 3 of the quad
  // Corner 1 of this triangle is vertex 2 at (10, 0, 10), with the third UV pair of the face. UVs
  // go by the corner's place in the face, so splitting the quad has to carry them along with the
  // vertices.
  EXPECT_FLOAT_EQ(second.c[1].pos[0], 10.0f);
  EXPECT_FLOAT_EQ(second.c[1].pos[2], 10.0f);
  EXPECT_FLOAT_EQ(second.c[1].uv[0], 1.0f);
  EXPECT_FLOAT_EQ(second.c[2].uv[1], 1.0f);
  EXPECT_FLOAT_EQ(m.triangles[2].c[2].pos[1], 5.0f);
}

TEST(MqoReader, DamagedModelsAreRefusedWithTheLine) {
  struct Case {
    std::string from, to;
    const char* why;
  };
  // Each case makes one replacement in a good model, so the error can have one cause only. The
  // empty reason in the last case matches any message: there just the refusal, the empty model and
  // the line prefix are checked.
  const Case cases[] = {
      {"Metasequoia Document", "Some Document", "not a Metasequoia document"},
      {"vertex 5 {", "vertex 6 {", "fewer vertices than declared"},
      {"vertex 5 {", "vertex 4 {", "more vertices than declared"},
      {"4 V(0 1 2 3)", "4 V(0 1 2 9)", "face vertex out of range"},
      {"3 V(0 1 4) M(1)", "3 V(0 1 4) M(2)", "face material out of range"},
      {"10.0 0.0 10.0\n", "10.0 zero 10.0\n", "bad vertex"},
      {"Material 2 {", "Material 3 {", "fewer materials than declared"},
      {"UV(0.0 0.0 1.0 0.0 1.0 1.0 0.0 1.0)", "UV(0.0 0.0)", "bad UV"},
      {"Eof\n", "", "missing Eof"},
      {"\t}\n}\nObject \"guide\"", "\t}\nObject \"guide\"", ""},  // an Object never closed
  };
  for (const Case& c : cases) {
    std::string text = kFixture;
    size_t at = text.find(c.from);
    // If the fixture is edited and a pattern no longer occurs, the case stops here instead of
    // testing an undamaged model.
    ASSERT_NE(at, std::string::npos) << c.from;
    text.replace(at, c.from.size(), c.to);
    plat::detail::MqoModel m;
    std::string error;
    EXPECT_FALSE(plat::detail::ParseMqo(text, m, error)) << c.to;
    // A failed read leaves nothing behind, not even the materials or objects that came before the
    // damage.
    EXPECT_TRUE(m.triangles.empty() && m.materials.empty()) << c.to;
    // rfind with position 0 looks only at the start, so this asks whether the message begins with
    // "line ".
    EXPECT_EQ(error.rfind("line ", 0), 0u) << error;
    EXPECT_NE(error.find(c.why), std::string::npos) << error;
  }
  // Truncated anywhere, the reader fails cleanly.
  std::string text = kFixture;
  // Steps of 7 cut in the middle of names, numbers and blocks, and cut 0 gives an empty text. No
  // result is checked, since the reader only has to return. The rest of the text lies right behind
  // the view, so it must stop at the view's length and not look for a terminator.
  for (size_t cut = 0; cut < text.size(); cut += 7) {
    plat::detail::MqoModel m;
    std::string error;
    plat::detail::ParseMqo(std::string_view(text).substr(0, cut), m, error);
  }
}

void WriteFile(const std::string& path, const std::string& text) {
  // Binary mode keeps the line ends as they are. The temporary stream closes at the end of the
  // statement, so the file is complete before anything loads it.
  std::ofstream(path, std::ios::binary) << text;
}

TEST(Models, DamagedAndMissingFilesDrawNothing) {
  plat::Init(plat::Backend::Null, {});
  TempDir dir;
  std::string folder = dir.path + "/data/model";
  // The folder must exist first: opening an ofstream does not create directories.
  std::filesystem::create_directories(folder);
  // 600 characters lose at least the closing Eof, so the whole model is refused.
  WriteFile(folder + "/broken.mqo", std::string(kFixture).substr(0, 600));
  WriteFile(folder + "/good.mqo", kFixture);
  plat::SetDataRoots({dir.path + "/data"});
  plat::ClearDebugHistory();

  // A file that exists but cannot be read still gets a handle, to a model with no triangles, while
  // a missing file gives -1. Callers can draw the first as usual. The message repeats the path as
  // it was passed in.
  plat::ModelHandle broken = plat::LoadModel("data\\model\\broken.mqo");
  ASSERT_GE(broken, 0);
  EXPECT_EQ(plat::ModelTriangleCount(broken), 0);
  ASSERT_FALSE(plat::DebugHistory().empty());
  EXPECT_EQ(plat::DebugHistory().back().rfind("模型格式错误：data\\model\\broken.mqo: line ", 0), 0u)
      << plat::DebugHistory().back();

  EXPECT_EQ(plat::LoadModel("data\\model\\none.mqo"), -1);
  EXPECT_EQ(plat::DebugHistory().back(), "模型加载失败：data\\model\\none.mqo");

  // Empties the history so that exactly one message, the one about the texture, can be expected
  // below.
  plat::ClearDebugHistory();
  // Slashes and letter case both differ from the earlier loads, yet the file is found. The texture
  // is looked for in the model's folder, spelled as in this path.
  plat::ModelHandle good = plat::LoadModel("Data/Model/GOOD.mqo");
  EXPECT_EQ(plat::ModelTriangleCount(good), 3);
  ASSERT_EQ(plat::DebugHistory().size(), 1u);  // its texture is missing, and says so
  EXPECT_EQ(plat::DebugHistory().back(), "模型贴图不存在：Data/Model/grass.png");

  // Instances: made, turned and deleted; every call on a bad handle does nothing.
  plat::InstanceHandle a = plat::MakeInstance(good), b = plat::MakeInstance(broken);
  EXPECT_NE(a, b);
  EXPECT_TRUE(plat::InstanceValid(a) && plat::InstanceValid(b));
  EXPECT_EQ(plat::MakeInstance(-1), -1);
  EXPECT_EQ(plat::MakeInstance(99), -1);
  plat::DeleteInstance(a);
  EXPECT_FALSE(plat::InstanceValid(a));
  // Three kinds of bad handle: one already deleted, a negative one and one beyond those made. The
  // loop also deletes the first of them a second time.
  for (plat::InstanceHandle bad : {a, -1, 1000}) {
    plat::SetInstancePosition(bad, 1, 2, 3);
    plat::SetInstanceRotation(bad, 1, 2, 3);
    plat::SetInstanceOpacity(bad, 0.5f);
    plat::SetInstanceDiffuse(bad, 1, 0, 0, 1);
    plat::DrawInstance(bad);
    plat::DeleteInstance(bad);
  }
  // After this the old value of a is valid again and names the new instance, so a handle must not
  // be kept once it is deleted.
  EXPECT_EQ(plat::MakeInstance(good), a);  // the freed slot is reused
  // Releasing the models also ends their instances: b was never deleted, yet it is no longer
  // valid.
  plat::ReleaseAllModels();
  EXPECT_FALSE(plat::InstanceValid(b));
  EXPECT_EQ(plat::ModelTriangleCount(good), 0);
  // The roots are global and point into the temporary folder, so they are cleared before later
  // tests run.
  plat::SetDataRoots({});
  plat::Shutdown();
}

}  // namespace
}  // namespace qv
