# The linker. The test programs carry the whole game with its debug
# information; GNU ld took four times as long as lld to link one (twice as long
# as gold), and a test change is mostly a link. lld where installed, else gold.
include(CheckLinkerFlag)
check_linker_flag(CXX -fuse-ld=lld QM_HAVE_LLD)
if(QM_HAVE_LLD)
  add_link_options(-fuse-ld=lld)
else()
  check_linker_flag(CXX -fuse-ld=gold QM_HAVE_GOLD)
  if(QM_HAVE_GOLD)
    add_link_options(-fuse-ld=gold)
  endif()
endif()
